// Prints the soak hand's script for a seed, so the browser test can give the page
// and a headless run the same long random hand.
//   vantor_soak_script SEED EVENTS
#include <cstdlib>
#include <iostream>

#include "support/soak.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vantor_soak_script SEED EVENTS\n";
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const int events = std::atoi(argv[2]);
    std::cout << vantor::test::soak_script(seed, events, true);
    return 0;
}
