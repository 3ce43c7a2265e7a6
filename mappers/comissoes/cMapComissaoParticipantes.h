#pragma once
// The four registrations a split commission rests on: participant
// functions, participants, participant groups (each led by a main seller)
// and the commission definitions (each participant's share of a group's,
// or of a differentiated commission's, commission). Keys are the highest
// of the table + 1 (see MapeadorComissoes). A save of one record is one
// statement; the save of a collection of definitions is one unit, stopped
// and answered at its first failure.

#include <mappers/comissoes/MapeadorComissoes.h>

#include <domain/interfaces/cIMapComissaoParticipantes.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class cDPComissaoDefinicao;
class ColunasSql;

class cMapComissaoParticipantes : public MapeadorComissoes, public cIMapComissaoParticipantes {
public:
    cMapComissaoParticipantes() : MapeadorComissoes("cMapComissaoParticipantes") {}

    std::shared_ptr<cDPRetorno> SalvarFuncaoParticipante(std::shared_ptr<cDPComissaoFuncaoParticipante>& DPFuncao) override;
    std::shared_ptr<cDPRetorno> SalvarGrupoParticipantes(std::shared_ptr<cDPComissaoGrupoParticipante>& DPGrupo) override;
    std::shared_ptr<cDPRetorno> SalvarCadastroComissaoParticipante(
        std::shared_ptr<cDPComissaoParticipante>& DPParticipante) override;
    // All items or none: the first that fails ends the save and is answered.
    // An empty collection answers Resultado false with no message.
    std::shared_ptr<cDPRetorno> SalvarCadastroComissaoDefinicao(std::shared_ptr<rt::Collection>& ColDefinicao) override;
    // Key > 0 that row, 0 or less the first row of the table.
    std::shared_ptr<rt::Collection> ObterCadastroComissaoFuncaoParticipante(int32_t& lngIdentificador) override;
    std::shared_ptr<rt::Collection> ObterCadastroComissaoParticipante(int32_t& lngIdentificador) override;
    // With bolPeloVendedor the group led by the employee lngIdentificador.
    std::shared_ptr<rt::Collection> ObterCadastroComissaoGrupoParticipante(
        int32_t& lngIdentificador, RefOpcional<bool> bolPeloVendedor = {}) override;
    // Every definition of a group whose participant and function exist.
    std::shared_ptr<rt::Collection> ObterCadastroComissaoDefinicao(int32_t& lngIdentificador) override;
    std::shared_ptr<cDPRetorno> ExcluirParticipanteDaDefinicao(int32_t& lngIdDefinicao) override;
    // The definitions of a differentiated commission: participants are employees.
    std::shared_ptr<rt::Collection> ObterDefinicaoPelaComissaoDiferenciada(int32_t& lngIdentificador) override;

    // The next key of one of the four tables, 1 for an empty one; 0 after an
    // error (reported) or for a table that is none of them.
    int32_t ObterNovoIdTabelasComissaoParticipantes(std::string_view tabela);

private:
    // The update of the record (key not 0) or the insert of a new one, the
    // procedure reported as InserirNovo/Atualizar + nome;
    // answered with the table named in the failure's text. A new key is
    // listed in novas when given.
    std::shared_ptr<cDPRetorno> Grava(std::string_view nome, std::string_view tabela,
                                      std::string_view colunaChave, int32_t& chave, const ColunasSql& colunas,
                                      Chaves* novas = nullptr);
    std::shared_ptr<cDPRetorno> GravaDefinicao(cDPComissaoDefinicao& definicao, Chaves* novas);

    static rt::ObjectPtr PreencherColecaoObjetoFuncaoParticipante(ado::Recordset& rs);
    static rt::ObjectPtr PreencherColecaoObjetoParticipante(ado::Recordset& rs);
    static rt::ObjectPtr PreencherColecaoObjetoGrupoParticipante(ado::Recordset& rs);
    static rt::ObjectPtr PreencherColecaoObjetoDefinicao(ado::Recordset& rs);
};
