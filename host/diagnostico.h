// Running a diagnostic program of the library (built beside the host, linked with the
// library's core) in place of a host command.
#ifndef TRIVENA_HOST_DIAGNOSTICO_H
#define TRIVENA_HOST_DIAGNOSTICO_H

// Replaces the process with the program named programa from the host's own folder, with the
// command's arguments; returns 1 (with a message) only when it cannot be run.
int ExecutaDiagnostico(const char *comando, const char *programa, int argc, char **argv);

#endif
