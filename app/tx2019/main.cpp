#include "editions/2019/Edition2019.h"
#include "frame/Program.h"
#include "wizards/Kreatory.h"

int main(int argc, char** argv) {
    return frame::runProgram(editions::edition2019(), argc, argv, wizards::kreatory());
}
