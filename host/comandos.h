// The commands of the command-line host, one file each.
#ifndef TRIVENA_HOST_COMANDOS_H
#define TRIVENA_HOST_COMANDOS_H

// Each command gets the arguments after its name and returns the process exit status.
int ComandoInit(int argc, char **argv);
int ComandoSql(int argc, char **argv);
int ComandoCompile(int argc, char **argv);
int ComandoSetup(int argc, char **argv);
int ComandoCalc(int argc, char **argv);
int ComandoAltsal(int argc, char **argv);
int ComandoRunFormula(int argc, char **argv);
int ComandoDemo(int argc, char **argv);

#endif
