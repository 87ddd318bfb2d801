// Tarnel: start-up. The window is built (and the session read) before it shows.

#include "Startup.h"
#include "Unit1.h"

#include <memory>

int main(int argc, char* argv[]) {
    return app::runApplication(argc, argv, [] {
        auto form = std::make_unique<TForm1>();
        Form1 = form.get();
        return form;
    });
}
