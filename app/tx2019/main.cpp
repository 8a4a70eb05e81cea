/*
 * Starts the 2019 program: commands are joined first, then the frame runs with this edition's
 * forms and wizards.
 */
#include "app/Tx2019Moduly.h"
#include "editions/2019/Edition2019.h"
#include "frame/Program.h"
#include "wizards/Kreatory.h"

int main(int argc, char** argv) {
    app::polaczModuly2019();
    return frame::runProgram(editions::edition2019(), argc, argv, app::formularze2019, wizards::kreatory());
}
