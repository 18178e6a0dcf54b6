#include "output.h"
#include "print.h"
#include "tasks.h"

// Shows the tally of an empty record, adds two labels and shows it again.
int main() {
  Output& out = StartUp();

  Tasks tasks;
  Println(out, tasks.IsZero(), tasks.Tally(), tasks);

  tasks.Add("Строка 1");
  tasks.Add("Строка 2");
  Println(out, tasks.IsZero(), tasks.Tally(), tasks);
}
