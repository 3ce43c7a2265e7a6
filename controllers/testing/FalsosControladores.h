#pragma once
// Stand-ins of the outside objects the report-filter and financial
// controllers reach by ProgID: the report display ("Gastiq.cDisplaydeRelatorios",
// not in this build) records what it was asked to show, and the bridge
// ("Nubrel.cChamadorDotNet") answers its lookups with a scripted choice and
// records the kinds asked. A test holds a Falsos for its whole run.

#include <domain/contabil/dtoRelatorioBalancete.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/listagens/dtoTelaListMovSaidas.h>
#include <domain/pessoas/dtoListagemClientes.h>
#include <domain/relatorios/cDPRelatorio.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <com/Registry.h>
#include <rt/Collection.h>

#include <memory>
#include <string>
#include <vector>

struct RegistroFalsos {
    // Every listing shown, in order, with the PIS/COFINS rows it carried.
    std::vector<std::shared_ptr<dtoTelaListMovSaidas>> listagensNotas;
    std::vector<int32_t> linhasPisCofins;  // -1: the listing carried none
    std::vector<std::pair<std::shared_ptr<dtoListagemClientes>, std::shared_ptr<rt::Collection>>> listagensClientes;
    // The lookup kinds asked, and the choice each answers with (none: the
    // user left the lookup).
    std::vector<eConsultaCadastroNet> consultas;
    std::shared_ptr<cDPRetornoConsultaCadastro> escolha;
    std::vector<std::string> impressoes;
    // The stock-address movement printouts: header and rows.
    std::vector<std::pair<std::shared_ptr<cDPRelatorio>, std::shared_ptr<rt::Collection>>> movimentosEndereco;
    // The trial-balance requests handed to the print dialog.
    std::vector<std::shared_ptr<dtoRelatorioBalancete>> balancetes;

    static RegistroFalsos& Atual() {
        static RegistroFalsos r;
        return r;
    }
};

class DisplayRelatoriosFalso : public cIDisplayRelatorios {
public:
    void ListagemNotasEmitidas(std::shared_ptr<dtoTelaListMovSaidas>& dto) override {
        auto& r = RegistroFalsos::Atual();
        r.listagensNotas.push_back(dto);
        r.linhasPisCofins.push_back(dto && dto->RelPisCofins ? dto->RelPisCofins->colRelPisCofins()->Count() : -1);
    }
    void RelatorioListagemCliente(std::shared_ptr<dtoListagemClientes>& dto,
                                  const std::shared_ptr<rt::Collection>& clientes) override {
        RegistroFalsos::Atual().listagensClientes.emplace_back(dto, clientes);
    }
    void ImprimirMovimentacoesEnderecoEstoque(std::shared_ptr<cDPRelatorio>& DPRelatorio,
                                              std::shared_ptr<rt::Collection>& colRegistros) override {
        RegistroFalsos::Atual().movimentosEndereco.emplace_back(DPRelatorio, colRegistros);
    }
    void ImprimirRelatorioBalancete(std::shared_ptr<dtoRelatorioBalancete>& dtoRelatorio) override {
        RegistroFalsos::Atual().balancetes.push_back(dtoRelatorio);
    }
};

class ChamadorFalso : public cIChamadorPontoNet {
public:
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarCadastro(eConsultaCadastroNet& eTipo) override {
        auto& r = RegistroFalsos::Atual();
        r.consultas.push_back(eTipo);
        return r.escolha;
    }
    void ImprimirResumoMovimentacoes(std::string& strDataInicial, std::string& strDataFinal,
                                     std::shared_ptr<rt::Collection>& colMovimentacoes) override {
        RegistroFalsos::Atual().impressoes.push_back(strDataInicial + ".." + strDataFinal + ":" +
                                                     std::to_string(colMovimentacoes ? colMovimentacoes->Count() : -1));
    }
};

class Falsos {
public:
    Falsos() { RegistroFalsos::Atual() = RegistroFalsos(); }
    ~Falsos() { RegistroFalsos::Atual() = RegistroFalsos(); }
    RegistroFalsos& operator*() { return RegistroFalsos::Atual(); }
    RegistroFalsos* operator->() { return &RegistroFalsos::Atual(); }

    // The lookup's choice.
    void Escolhe(const std::string& codigo, const std::string& descricao) {
        auto e = std::make_shared<cDPRetornoConsultaCadastro>();
        e->Codigo = codigo;
        e->Descricao = descricao;
        RegistroFalsos::Atual().escolha = e;
    }

private:
    com::ScopedClassRegistration display_{"Gastiq.cDisplaydeRelatorios", &com::MakeObject<DisplayRelatoriosFalso>};
    com::ScopedClassRegistration ponte_{"Nubrel.cChamadorDotNet", &com::MakeObject<ChamadorFalso>};
};
