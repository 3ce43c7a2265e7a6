#pragma once
// The bank-return listing ("Listagem de Retorno Bancário"): the titles of
// one return file as the host handed them, grouped by the bank's
// occurrence code (a new group whenever the code changes, so titles handed
// unsorted make more groups), each group with its "Total..:"; the report
// ends with "RESUMO", one line per occurrence code in the order the codes
// first appeared, in ar_SubRelRetornoBancario. The columns keep the bank's
// own naming: "Valor Pago" shows the title's due amount and "Valor
// Crédito" what was paid.

#include <reports/cLayoutRelatorio.h>

#include <rt/Collection.h>

#include <memory>

class cObjetoDinamico;
class dtoTelaRetornoBancario;

class ar_SubRelRetornoBancario : public cLayoutRelatorio {
public:
    ar_SubRelRetornoBancario();
    // The summaries (cObjetoDinamico), one per occurrence code.
    std::shared_ptr<rt::Collection> colColecao;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    int32_t contador_ = 0;
};

class ar_RelRetornoBancario : public cLayoutRelatorio {
public:
    ar_RelRetornoBancario();
    std::shared_ptr<dtoTelaRetornoBancario> dtoTelaRetBancario;

    // A summary with its properties at their starting values.
    static std::shared_ptr<cObjetoDinamico> MontaObjeto();

private:
    void DataInitialize() override;
    void ReportStart() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    void Terminate() override;
    int32_t contador_ = 0;
    std::shared_ptr<rt::Collection> resumos_ = std::make_shared<rt::Collection>();
};
