#pragma once
// What every lookup controller of the older lookup screens does: has its
// mapper describe the searchable fields, and turns the field, criterion and
// value the user chose into the search condition (a cCondicao built from the
// mapper's own field list, never SQL text) before the mapper fills the
// request's collection. A member names its mapper calls and, where it has
// one, its extra filter.
//
//     cCtrlConsultaCidade ctrl;
//     ctrl.PreencheComboPesquisa(campos, metaDados);
//     pedido->IndexCampo = 1; pedido->Criterio = 0;      // "Cidade", "contém"
//     ctrl.AtualizaGrid(campos, metaDados, pedido, "sao");

#include <rt/Object.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cCondicao;
class cCrdCadastros;
class cCrdMovimento;
class cDPMetaDados;
class dtoTelasConsulta;

template <class Criador>
class cCtrlConsultaFamiliaDe : public rt::Object {
public:
    ~cCtrlConsultaFamiliaDe() override;

    // The mapper adds its fields at 0, 1, 2 ... and copies them to cDPMetaDado.
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);
    // The condition on the field at IndexCampo with the criterion Criterio
    // (0 to 5; any other gives no condition of the user's) and the value
    // typed, in capitals; the mapper's answer (rows found), False on error.
    bool AtualizaGrid(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                      std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado,
                      std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, const std::string& strCondicao);

protected:
    explicit cCtrlConsultaFamiliaDe(std::string classe);
    virtual void CamposDoMapeador(Criador& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                  std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) = 0;
    virtual bool BuscaNoMapeador(Criador& criador, std::shared_ptr<dtoTelasConsulta>& pedido) = 0;
    // The member's extra filter, joined to the user's condition (none by default).
    virtual std::shared_ptr<cCondicao> FiltroExtra() { return nullptr; }
    // AtualizaGrid's steps with the extra filter given, failures reported
    // under the member's operation (the members whose search has its own name).
    bool BuscaComFiltro(const char* operacao, std::shared_ptr<cColecaoMetaDados>& campos,
                        std::shared_ptr<dtoTelasConsulta>& pedido, const std::string& strCondicao,
                        const std::shared_ptr<cCondicao>& extra);
    // A failure of the search, reported through the error handler under
    // the origin unless the member shows it otherwise.
    virtual void RelataFalha(const std::string& origem, std::exception_ptr falha);

private:
    Criador& OCriador();
    std::string classe_;
    std::unique_ptr<Criador> criador_;
};

extern template class cCtrlConsultaFamiliaDe<cCrdCadastros>;
extern template class cCtrlConsultaFamiliaDe<cCrdMovimento>;

using cCtrlConsultaFamilia = cCtrlConsultaFamiliaDe<cCrdCadastros>;
