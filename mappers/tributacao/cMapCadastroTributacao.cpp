/*
 * Keeps the tax groups of tb_cadastro_tributacao, which products name through
 * fk_cadastrotributacao. ObtemDadosCadTributacao lists them, Salvar inserts or updates a
 * collection of them, and the writes are followed by an audit entry. Excluir deletes without
 * looking for products; IniciaExclusao is the guarded way, joining the row lock, the check of
 * validaInativarExcluir and Excluir in one transaction.
 */
#include <mappers/tributacao/cMapCadastroTributacao.h>

#include <mappers/frame/Campos.h>

#include <domain/resultados/dtoTelasConsulta.h>
#include <domain/faturamento/cDPCadastroTributacao.h>

#include <core/TravaCadastro.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <dlg/Dialogs.h>

COM_REGISTER_CLASS(cMapCadastroTributacao, "Jarnel.cMapCadastroTributacao");

namespace {

// Serves both the search combo and the column check of ObtemDadosCadTributacao, so a field added
// here is offered to the user and accepted in a condition at once.
const std::vector<cMapeador::CampoPesquisa>& Campos() {
    static const std::vector<cMapeador::CampoPesquisa> campos = {
        {"Descrição", "TCT.descricao", "tb_cadastro_tributacao", eTipodeDados::Alfanumerico},
        {"Código", "TCT.pk_codigo", "tb_cadastro_tributacao", eTipodeDados::Numerico},
    };
    return campos;
}

}  // namespace

cMapCadastroTributacao::cMapCadastroTributacao() : cMapeador("cMapCadastroTributacao", Nivel::Proprio) {}

bool cMapCadastroTributacao::ObtemDadosCadTributacao(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                                     bool bolOrdemAlf, bool bolAtivos) {
    return Protege("ObtemDadosCadTributacao", false, [&] {
        auto& dto = *dtoTelaConsulta;
        // TCT.inativo is let through besides the search fields, since a caller's condition may
        // filter on it although the combo does not offer it.
        if (dto.Condicao && !dto.Condicao->Vazia()) ExigeColunasProprias(*dto.Condicao, Campos(), {"TCT.inativo"});
        // CondicaoDaConsulta reads the inactive choice from the dto, while this method receives it
        // as bolAtivos. The dto's flag is therefore swapped for that one call and put back, so the
        // caller finds its own value afterwards.
        const bool buscaInativos = dto.BuscaInativos;
        dto.BuscaInativos = !bolAtivos;
        auto condicao = CondicaoDaConsulta(dto, "TCT.pk_codigo", "TCT.inativo");
        dto.BuscaInativos = buscaInativos;
        return PreencheColecao("SELECT TCT.* FROM tb_cadastro_tributacao TCT", condicao,
                               bolOrdemAlf ? "TCT.descricao" : "TCT.pk_codigo", *dto.colecao(),
                               [](ado::Recordset& rs, std::string& chave) -> rt::ObjectPtr {
                                   auto g = std::make_shared<cDPCadastroTributacao>();
                                   g->Codigo = static_cast<int16_t>(campo::Longo(rs, "pk_codigo"));
                                   g->Nome = campo::Texto(rs, "descricao");
                                   // Ativo carries the inativo column as stored: 1 here means
                                   // inativo = 1, the reverse of what the name suggests. Salvar
                                   // writes it back the same way, so both places must change
                                   // together.
                                   g->Ativo = static_cast<uint8_t>(campo::Longo(rs, "inativo"));
                                   g->ChaveColecao = g->Codigo;
                                   chave = std::to_string(g->Codigo);
                                   return g;
                               });
    });
}

// True means that no product names the group. False covers both a product found and a query that
// gave no recordset, so a failed check blocks the delete instead of allowing it. Only Codigo is
// read from the object.
bool cMapCadastroTributacao::validaInativarExcluir(std::shared_ptr<cDPCadastroTributacao>& DPCadastroTributacao) {
    return Protege("validaInativarExcluir", false, [&] {
        auto rs = Consulta(Utl().sqlNumero("SELECT 1 FROM produto WHERE ", 2, "fk_cadastrotributacao = ",
                                           DPCadastroTributacao->Codigo),
                           1);
        if (!rs) return false;
        const bool livre = rs->Eof();
        rs->Close();
        return livre;
    });
}

// bolAlterar holds for the whole collection: its elements are all updated or all inserted, never a
// mix. An element that is not a cDPCadastroTributacao gives false, and so does a failed audit
// entry, even after its row was written.
bool cMapCadastroTributacao::Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar, int32_t& lngEmpresa) {
    return SalvaColecao("Salvar", colColecao, [&](const rt::Variant& elemento) {
        auto g = elemento.AsObject<cDPCadastroTributacao>();
        if (!g) return false;
        auto& u = Utl();
        const std::string nome = cUtlGeral::TextoCitado(g->Nome);
        const std::string inativo = g->Ativo != 0 ? "1" : "0";
        if (bolAlterar) {
            if (!Gerente().AlterarRecordset("tb_cadastro_tributacao", "descricao = " + nome + ", inativo = " + inativo,
                                            u.sqlNumero("", 2, "pk_codigo = ", g->Codigo), lngEmpresa, ReplicaCadastro()))
                return false;
            return Audita("Alteração Cadastro Tributação " + g->Nome, "Cadastro de Tributacao", lngEmpresa);
        }
        // A code the caller gave is kept (its duplicate fails on the key).
        if (g->Codigo <= 0) g->Codigo = static_cast<int16_t>(ProximoCodigo("tb_cadastro_tributacao", "pk_codigo"));
        // The caller's own object receives the code: if it came with Codigo 0 and ProximoCodigo
        // gives 8, it leaves with 8 in both Codigo and ChaveColecao.
        g->ChaveColecao = g->Codigo;
        if (!Gerente().InserirRecordset("tb_cadastro_tributacao", "pk_codigo, descricao, inativo",
                                        std::to_string(g->Codigo) + ", " + nome + ", " + inativo, lngEmpresa,
                                        ReplicaCadastro()))
            return false;
        return Audita("Inserido no Cadastro Tributação " + g->Nome, "Cadastro de Tributacao", lngEmpresa);
    });
}

// strNome goes only into the audit text; the row is found by intCodigo alone.
bool cMapCadastroTributacao::Excluir(int16_t& intCodigo, int32_t& lngEmpresa, std::string& strNome) {
    return Protege("Excluir", false, [&] {
        if (!Gerente().DeleteSintetico("tb_cadastro_tributacao", Utl().sqlNumero("", 2, "pk_codigo = ", intCodigo),
                                       lngEmpresa, false, ReplicaCadastro()))
            return false;
        return Audita("Exclusão Cadastro Tributação " + strNome, "Cadastro Tributacao", lngEmpresa);
    });
}

// The caller asked for users before its question; the group is taken first
// and asked again here, so a product given the group by another workstation
// in between is seen (its save reads the group FOR SHARE). The refusal is
// told once the group is let go: no box waits with the row held.
bool cMapCadastroTributacao::IniciaExclusao(int16_t intCodigo, int32_t lngEmpresa, const std::string& strNome) {
    // Kept outside the lambda so that the reason for the refusal outlives the transaction, which
    // ends with the lambda.
    bool emUso = false;
    const bool excluiu = Protege("IniciaExclusao", false, [&] {
        TransacaoPersistencia transacao(Gerente());
        // The lock must come before the check: the other way round, a product could take the group
        // between the check and the delete.
        trava_cadastro::ParaExcluir(Gerente(), "tb_cadastro_tributacao", Utl().sqlNumero("", 2, "pk_codigo = ", intCodigo));
        auto grupo = std::make_shared<cDPCadastroTributacao>();
        grupo->Codigo = intCodigo;
        emUso = !validaInativarExcluir(grupo);
        if (emUso) return false;
        std::string nome = strNome;
        if (!Excluir(intCodigo, lngEmpresa, nome)) return false;
        // Reached only when both the delete and its audit entry succeeded; the earlier returns
        // leave the transaction unconfirmed.
        transacao.Confirma();
        return true;
    });
    // A false result with emUso unset comes from another failure, and this warning is not shown
    // for it.
    if (emUso)
        Erros().Alerta("Este grupo não pode ser excluido porque está vinculado a produtos ou propriedades de tributação!",
                       dlg::vbCritical);
    return excluiu;
}

void cMapCadastroTributacao::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                   std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("PreencheComboPesquisa", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado, Campos());
        // The 0 only gives Protege a value to return; the method itself has no result.
        return 0;
    });
}
