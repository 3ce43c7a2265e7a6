#pragma once
// The store's card terminals (cadastro_pos), each tied to an acquirer:
// lookup, save of a collection and delete, each in a transaction with its
// audit row and its box. One level of the shared connection for the
// object's life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCadastroPOS.h>

#include <memory>
#include <vector>

class cMapCadPOS : public cMapeador, public cIMapCadastroPOS {
public:
    cMapCadPOS();

    // The terminals of the condition (a Codigo above 0: that one) keyed by
    // their code; False when none.
    bool ObtemDadosPOS(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) override;
    // Asks first; refused while a mixed financial movement names the
    // terminal.
    bool Excluir(const std::shared_ptr<cDPCadastroPOS>& cDPCadPOS) override;
    // Inserts (next code) or changes every terminal of the collection.
    bool Salvar(const std::shared_ptr<dtoCadastroPOS>& dtoCadPOS) override;
    bool ChamaExclusaoRegistro(const std::shared_ptr<cDPCadastroPOS>& DPCadastroPOS) override;
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;

    static const std::vector<CampoPesquisa>& CamposPesquisa();

private:
    bool ExcluiTerminal(std::string_view procedimento, const cDPCadastroPOS& pos);
};
