#include "forms/application.h"
#include "forms/forms_test.h"

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  int failures = 0;
  failures += RunRulesTests(argc, argv);
  failures += RunControlsTests(argc, argv);
  failures += RunFormTests(argc, argv);
  failures += RunWindowHintsTests(argc, argv);
  return failures;
}
