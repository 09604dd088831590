// The conditions under which DBF_GETDEPSALFAM and DBF_GETDEPIRRF count a dependant on a day,
// for a statement that counts the same way. Over the aliases df (DEPENDENTES_FUNC), p
// (PESSOAS_FISICAS, joined on df.I_DEPENDENTES), o (PESSOAS_FIS_OBITO, left joined on
// p.I_PESSOAS) and, for the family allowance, t (TIPOS_SALFAM, left joined on
// df.I_TIPOS_SALFAM); DIA is the day's 'YYYY-MM-DD' text (a parameter).
#ifndef TRIVENA_SERVER_DEPENDENTES_H
#define TRIVENA_SERVER_DEPENDENTES_H

// Alive on the day (not dead on or before it) and born by it; no birth date counts.
#define T9_DEPENDENTE_NO_DIA(DIA)              \
    "(o.DT_OBITO IS NULL OR o.DT_OBITO > " DIA \
    ") AND (p.DT_NASCIMENTO IS NULL OR "       \
    "p.DT_NASCIMENTO <= " DIA ")"

// Younger on the day than the family-allowance group's age limit (a group with a row and no
// limit: any age; a group without a row: 14 years).
#define T9_DEPENDENTE_NA_IDADE_SALFAM(DIA)                       \
    "((t.I_TIPOS_SALFAM IS NOT NULL AND t.IDADE_LIMITE IS NULL)" \
    " OR p.DT_NASCIMENTO > date(" DIA ", '-' || IFNULL(t.IDADE_LIMITE, 14) || ' years'))"

#endif
