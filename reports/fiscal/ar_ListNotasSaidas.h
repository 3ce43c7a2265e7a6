#pragma once
// The issued-invoice listings by kind of note. Two masters print the
// listing header and, in their one detail band, one sub-report per kind
// asked for: ar_ListNotasSaidas (money columns per invoice) and
// ar_TodasListNotasSaidas (client name, CNPJ and state registration). Each
// sub-report reads its own rows through the outgoing-movement mapper with
// the condition the mapper wrote into the request beforehand, and prints
// its kind as one group: the group's header, a line per note and the
// group's totals under "Total Geral:". A kind asked for without rows
// prints nothing.

#include <reports/cLayoutRelatorio.h>

#include <memory>
#include <string>
#include <vector>

class dtoTelaListMovSaidas;

// The kinds of notes, one sub-report each.
enum class eEspecieNotas { Saidas, Canceladas, Devolvidas, Ajustes, Denegadas };

// Whether the request asks for that kind.
bool EspeciePedida(const dtoTelaListMovSaidas& requisicao, eEspecieNotas especie);

class cIMapMovimentoSaidas;

// What the sub-reports of both masters share; a sub-layout names its kind
// and its columns.
class cSubListagemNotas : public cLayoutRelatorio {
public:
    // Shared with the master and the screen that made it.
    std::shared_ptr<dtoTelaListMovSaidas> dtoTelaListSaidas;
    // The notes of its last run did not come whole: they stopped before the
    // last one, or its kind's statement failed before the first.
    bool Interrompida() const noexcept { return interrompida_; }

protected:
    enum class Colunas { Valores, ValoresReduzidas, Clientes };
    cSubListagemNotas(std::string nome, Colunas colunas, eEspecieNotas especie, bool comRelacaoNotas);
    virtual eEspecieNotas Especie() const { return especie_; }
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;

private:
    eEspecieNotas especie_;
    bool relacaoNotas_;
    bool interrompida_ = false;
    bool naoAbriu_ = false;  // asked for, and its notes could not be read at all
    std::shared_ptr<LinhasRelatorio> linhas_;
    // Kept for the returned invoices of each line.
    std::shared_ptr<cIMapMovimentoSaidas> mapa_;
    CursorChaveado cursor_;
};

class ar_subListNotasEmitidasSaidas : public cSubListagemNotas {
public:
    ar_subListNotasEmitidasSaidas();
};
class ar_SubListNotasCanceladas : public cSubListagemNotas {
public:
    ar_SubListNotasCanceladas();
};
// Returned invoices, or with bolNotasAjuste the adjustment notes.
class ar_subListNotasDevolvidas : public cSubListagemNotas {
public:
    ar_subListNotasDevolvidas();
    bool bolNotasAjuste = false;

private:
    eEspecieNotas Especie() const override;
    void DataInitialize() override;
};
class ar_subListNotasDenegadas : public cSubListagemNotas {
public:
    ar_subListNotasDenegadas();

private:
    void DataInitialize() override;
};
class ar_subTodasListNotasEmitidasSaidas : public cSubListagemNotas {
public:
    ar_subTodasListNotasEmitidasSaidas();
};
class ar_SubTodasListNotasCanceladas : public cSubListagemNotas {
public:
    ar_SubTodasListNotasCanceladas();
};
class ar_subTodasListNotasDevolvidas : public cSubListagemNotas {
public:
    ar_subTodasListNotasDevolvidas();
};

// The masters: header, the document kind, and the sub-reports.
class cListagemNotasSaidas : public cLayoutRelatorio {
public:
    std::shared_ptr<dtoTelaListMovSaidas> dtoTelaListSaidas;
    // A kind's notes stopped coming in the last run, or could not be read
    // at all (the run reported it): its pages are not the whole listing.
    bool LeituraInterrompida() const noexcept { return interrompida_; }

protected:
    struct Sub {
        const char* controle;
        eEspecieNotas especie;
    };
    cListagemNotasSaidas(std::string nome, std::initializer_list<Sub> subs);
    // The child of a sub-report control, made at report start.
    virtual std::shared_ptr<cSubListagemNotas> Filho(eEspecieNotas especie) const = 0;

private:
    void DataInitialize() override;
    void ReportStart() override;
    void ReportEnd() override;
    std::vector<Sub> subs_;
    bool interrompida_ = false;
};

class ar_ListNotasSaidas : public cListagemNotasSaidas {
public:
    ar_ListNotasSaidas();

private:
    std::shared_ptr<cSubListagemNotas> Filho(eEspecieNotas especie) const override;
};

class ar_TodasListNotasSaidas : public cListagemNotasSaidas {
public:
    ar_TodasListNotasSaidas();

private:
    std::shared_ptr<cSubListagemNotas> Filho(eEspecieNotas especie) const override;
};
