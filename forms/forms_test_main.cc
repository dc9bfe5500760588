#include "forms/application.h"
#include "forms/forms_test.h"

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  // Each suite returns its number of failures, which as an exit code would
  // wrap at 256; the process only says whether any failed.
  const int failures = RunRulesTests(argc, argv) + RunControlsTests(argc, argv) +
                       RunFormTests(argc, argv) + RunWindowHintsTests(argc, argv);
  return failures == 0 ? 0 : 1;
}
