/*
 * Joins the shared commands before the frame runs the 2018 edition with its forms and wizards.
 */
#include "app/PolaczModuly.h"
#include "app/Tx2018Moduly.h"
#include "editions/2018/Edition2018.h"
#include "frame/Program.h"
#include "wizards/Kreatory.h"

int main(int argc, char** argv) {
    app::polaczModuly();
    return frame::runProgram(editions::edition2018(), argc, argv, app::formularze2018, wizards::kreatory());
}
