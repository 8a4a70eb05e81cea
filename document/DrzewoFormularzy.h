// The forms tree as the forms' computations reach it: rebuilt when a computation attached or
// detached an annex. The document controller provides it through the form registry.
#pragma once

namespace engine {
class FormRegistry;
}

namespace document {

class Serializator;

class DrzewoFormularzy {
  public:
    virtual ~DrzewoFormularzy() = default;
    virtual void stworzMenu() = 0;
};

// Makes the forms of `registry` rebuild the tree of `serializator`; null withdraws it.
void udostepnijDrzewoFormularzy(engine::FormRegistry& registry, Serializator* serializator);

} // namespace document
