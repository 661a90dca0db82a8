#include "Edition.h"
#include "Trainer.h"

// Each program is built with exactly one edition's values: COLREG_EDITION names them.
extern const Edition COLREG_EDITION;

int main(int argc, char **argv)
{
    return runTrainer(argc, argv, COLREG_EDITION);
}
