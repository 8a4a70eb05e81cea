// The program's own pictures, drawn in code so that they stay sharp at every scale and
// need no image files: the attach and detach buttons in their enabled and disabled looks.
#pragma once

#include <QPixmap>

namespace frame {

enum class Picture { AttachEnabled, AttachDisabled, DetachEnabled, DetachDisabled };

// The picture at the given size in device pixels.
QPixmap picture(Picture which, QSize size);

} // namespace frame

namespace frame {

// A ribbon button's picture by its number: a coloured tile with the command's sign, or the
// same tile in grey for the disabled look.
QPixmap obrazekWstazki(int numer, bool wylaczony, QSize size);

} // namespace frame
