#include <iostream>

#include "app/run.h"

int main(int argc, char** argv) { return vantor::run_app(argc, argv, std::cerr); }
