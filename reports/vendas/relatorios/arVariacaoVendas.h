#pragma once
// The sales variation: the frame arVariacaoVendas (one row per group of the
// "Agrupar por" choice, groups without clients left out), the client list of
// a group arVariacaoVendasItens (phone, birthday, last and largest purchase,
// days since the last one, active, and the group's client count) and the
// extra block arVariacaoVendasDadosAdicionais (trade name and notes), printed
// under each client only when asked for.

#include <reports/cLayoutRelatorio.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

class cDPRelatorio;

class arVariacaoVendasDadosAdicionais : public cLayoutRelatorio {
public:
    arVariacaoVendasDadosAdicionais();
    std::string strNomeFantasia;
    std::string strObservacoes;

private:
    void DataInitialize() override;
};

class arVariacaoVendasItens : public cLayoutRelatorio {
public:
    arVariacaoVendasItens();
    std::shared_ptr<rt::Collection> colItens;  // cDPVariacaoVendasItem, "1" ... "n"
    bool bolMostrarDetalhes = false;

    // "(@@@)@@@@@-@@@@" for a 12-character phone, "(@@@)@@@@-@@@@" otherwise.
    static std::string Telefone(const std::string& telefone);

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    CursorChaveado cursor_;
};

class arVariacaoVendas : public cLayoutRelatorio {
public:
    arVariacaoVendas();
    std::shared_ptr<cDPRelatorio> DPRelatorio;
    std::shared_ptr<rt::Collection> colAgrupadores;  // cDPVariacaoVendasAgrupador, "1" ... "n"
    std::string strAgrupador;
    bool bolMostrarDetalhes = false;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    CursorChaveado cursor_;
};
