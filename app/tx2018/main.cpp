#include "app/PolaczModuly.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "frame/Program.h"
#include "wizards/Kreatory.h"

int main(int argc, char** argv) {
    app::polaczModuly();
    return frame::runProgram(editions::edition2018(), argc, argv, editions::registerForms2018,
                             wizards::kreatory());
}
