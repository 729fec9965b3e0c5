#include "platform/app/App.h"

int main(int argc, char** argv) {
    return px::App::main(argc, argv);
}
