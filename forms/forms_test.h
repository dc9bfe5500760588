// The forms library's test suites, run one after another by forms_test_main.
#ifndef SPEED_FORMS_FORMS_TEST_H_
#define SPEED_FORMS_FORMS_TEST_H_

int RunRulesTests(int argc, char* argv[]);
int RunControlsTests(int argc, char* argv[]);
int RunFormTests(int argc, char* argv[]);
int RunWindowHintsTests(int argc, char* argv[]);

#endif  // SPEED_FORMS_FORMS_TEST_H_
