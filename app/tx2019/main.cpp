#include "app/PolaczModuly.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "frame/Program.h"
#include "wizards/Kreatory.h"

int main(int argc, char** argv) {
    app::polaczModuly();
    return frame::runProgram(editions::edition2019(), argc, argv, editions::registerForms2019,
                             wizards::kreatory());
}
