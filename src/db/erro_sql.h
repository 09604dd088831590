// The SQL error report: the client's text as the last failure, enriched from the ERROS
// catalogue for errors raised by the database's routines, shown in a warning box.
#ifndef TRIVENA_DB_ERRO_SQL_H
#define TRIVENA_DB_ERRO_SQL_H

// Called right after a call whose code is negative; returns that code.
int MostraErroSql();
// Rewrites gMsgUltErro for a RAISERROR 19000; restores sqlca as it was on entry.
void MontaMsgErroBanco();

#endif
