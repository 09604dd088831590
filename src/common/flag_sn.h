// The one-character flags of the data model and of the host's records: 'S' yes, 'N' no. The
// fields stay char (their layout is the tables' and the host's); their values are these.
#ifndef TRIVENA_COMMON_FLAG_SN_H
#define TRIVENA_COMMON_FLAG_SN_H

enum FlagSN : char {
    FLAG_SIM = 'S',
    FLAG_NAO = 'N',
};

// 1 when a flag is set ('S').
inline bool EhSim(char flag) {
    return flag == FLAG_SIM;
}

#endif
