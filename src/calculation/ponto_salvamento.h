// A savepoint of the session's transaction around one employee's work: undone unless
// confirmed, so an employee whose work fails leaves nothing of its own behind, whoever owns
// the transaction. Savepoints nest (a nested run inside an employee opens its own).
#ifndef TRIVENA_CALCULATION_PONTO_SALVAMENTO_H
#define TRIVENA_CALCULATION_PONTO_SALVAMENTO_H

class PontoSalvamento {
public:
    // Opens the savepoint; a failure is reported and ok() is false.
    PontoSalvamento();
    // Undoes everything since the savepoint unless Confirma succeeded.
    ~PontoSalvamento();
    PontoSalvamento(const PontoSalvamento &) = delete;
    PontoSalvamento &operator=(const PontoSalvamento &) = delete;

    bool ok() const { return aberto_; }
    // Keeps the work in the enclosing transaction; a failure is reported and gives 0 (the
    // work is then undone).
    int Confirma();
    // Undoes the work since the savepoint.
    void Desfaz();

private:
    bool aberto_ = false;
};

#endif
