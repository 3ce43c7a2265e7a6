/*
 * Lists, saves and deletes card terminals in cadastro_pos. A save walks the request's collection
 * and inserts or changes each terminal, followed by its audit row. Both public deletes lead to
 * ExcluiTerminal, which first looks for mixed financial movements on the terminal and refuses when
 * it finds one. The query's results are built row by row into objects keyed by code.
 */
#include <mappers/cadastros/cMapCadPOS.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/cadastros/cDPCadastroPOS.h>
#include <domain/cadastros/dtoCadastroPOS.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapCadPOS, "Jarnel.cMapCadPOS");

namespace {
constexpr const char* kTelaPOS = "Cadastro POS";

// Shared by insert and change, hence without the key. An acquirer code of 0 is stored as null, so
// a terminal without an acquirer does not point to a row that does not exist.
ColunasSql Colunas(const cDPCadastroPOS& p) {
    ColunasSql c;
    c.Texto("descricao", p.Descricao)
        .Texto("localizacao", p.Localizacao)
        .Texto("numeroserie", p.NumeroSerie)
        .Numero("inativo", p.Inativo)
        .CodigoOuNulo("fk_credenciadora", p.Credenciadora);
    return c;
}
}  // namespace

cMapCadPOS::cMapCadPOS() : cMapeador("cMapCadPOS", Nivel::Proprio) {}

// The CP prefix is the table alias used by the SELECT in ObtemDadosPOS; renaming it in one place
// breaks the conditions built from these fields.
const std::vector<cMapeador::CampoPesquisa>& cMapCadPOS::CamposPesquisa() {
    static const std::vector<CampoPesquisa> campos = {
        {"Descrição", "CP.descricao", "cadastro_pos", eTipodeDados::Alfanumerico},
        {"Localização", "CP.localizacao", "cadastro_pos", eTipodeDados::Alfanumerico},
        {"Código", "CP.pk_codigo", "cadastro_pos", eTipodeDados::Numerico},
    };
    return campos;
}

void cMapCadPOS::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                       std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    // Protege passes on a result, so the function returns a 0 that nobody uses.
    Protege("cIMapCadastroPOS_PreencheComboPesquisa", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado, CamposPesquisa());
        return 0;
    });
}

bool cMapCadPOS::ObtemDadosPOS(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("cIMapCadastroPOS_ObtemDadosPOS", false, [&] {
        auto& dto = *dtoTelaConsulta;
        // A condition supplied by the caller is held to the search columns plus these two before
        // it goes into the query. Without a condition there is nothing to check. A new filter
        // column has to be added to one of the two lists.
        if (dto.Condicao) ExigeColunasProprias(*dto.Condicao, CamposPesquisa(), {"CP.inativo", "CP.fk_credenciadora"});
        const auto condicao = CondicaoDaConsulta(dto, "CP.pk_codigo");
        return PreencheColecao("SELECT CP.pk_codigo, CP.descricao, CP.localizacao, CP.numeroserie, CP.inativo, "
                               "CP.fk_credenciadora FROM cadastro_pos CP",
                               condicao, "pk_codigo", *dto.colecao(), [](ado::Recordset& r, std::string& chave) {
                                   auto p = std::make_shared<cDPCadastroPOS>();
                                   p->Codigo = campo::Longo(r, "pk_codigo");
                                   p->Descricao = campo::Texto(r, "descricao");
                                   p->Localizacao = campo::Texto(r, "localizacao");
                                   p->NumeroSerie = campo::Texto(r, "numeroserie");
                                   p->Inativo = static_cast<uint8_t>(campo::Longo(r, "inativo"));
                                   p->Credenciadora = campo::Longo(r, "fk_credenciadora");
                                   chave = std::to_string(p->Codigo);
                                   return rt::ObjectPtr(p);
                               });
    });
}

bool cMapCadPOS::Salvar(const std::shared_ptr<dtoCadastroPOS>& dtoCadPOS) {
    // Read once for the whole request, so a collection cannot mix new and changed terminals.
    const bool alterar = dtoCadPOS->Alterar;
    return SalvaColecao("cIMapCadastroPOS_Salvar", dtoCadPOS->colecao(), [&](const rt::Variant& elemento) {
        auto pos = elemento.AsObject<cDPCadastroPOS>();
        // An element that is not a terminal raises an error instead of being skipped, so the save
        // cannot pass for complete without it.
        if (!pos) rt::Raise(rt::errnum::ObjectNotSet);
        if (alterar) {
            if (!Gerente().AlterarRecordset("cadastro_pos", Colunas(*pos).Atribuicoes(),
                                            Igual("pk_codigo", pos->Codigo)->Sql(), pos->Empresa, ReplicaCadastro()))
                return false;
            return Audita("Alteração Cadastro POS " + pos->Descricao, kTelaPOS, pos->Empresa);
        }
        // The code is asked for anew for each element, after the previous insert. Two new
        // terminals following code 4 get 5 and 6.
        const int32_t codigo = ProximoCodigo("cadastro_pos", "pk_codigo");
        ColunasSql c;
        c.Numero("pk_codigo", codigo);
        const ColunasSql resto = Colunas(*pos);
        if (!Gerente().InserirRecordset("cadastro_pos", c.Colunas() + ", " + resto.Colunas(),
                                        c.Valores() + ", " + resto.Valores(), pos->Empresa, ReplicaCadastro()))
            return false;
        // The object receives its code only after the insert has succeeded. Until then the key
        // travels in its own list, ahead of the other columns.
        pos->Codigo = codigo;
        return Audita("Inserido Cadastro POS " + pos->Descricao, kTelaPOS, pos->Empresa);
    });
}

// The procedure name is the only thing that differs between the two public deletes, so a rule
// added here holds for both.
bool cMapCadPOS::ExcluiTerminal(std::string_view procedimento, const cDPCadastroPOS& pos) {
    return ChamaExclusao(procedimento, [&] {
        // Sorted by lot so that the box names the lowest one when several movements use the
        // terminal.
        auto rs = Consulta("SELECT fk_lancfinmisto FROM tb_movimento_financeiro_misto WHERE " +
                               Igual("fk_pos", pos.Codigo)->Sql() + " ORDER BY fk_lancfinmisto",
                           1);
        // A failed lookup stops the delete; it must not be taken for "no movements".
        if (!rs) return false;
        if (!rs->Eof()) {
            // The lot is copied to a string before Close, since the field belongs to the open
            // recordset. Closing before the box means that no recordset stays open while the user
            // reads it.
            const std::string lote = campo::Texto(*rs, "fk_lancfinmisto");
            rs->Close();
            Erros().Alerta("Registro com movimentação lançamento financeiro misto Lote N.: \r\n" + lote, 64);
            return false;
        }
        rs->Close();
        // Reached only when no movement names the terminal. The audit row follows the delete, and
        // a failure of either makes the whole operation return false.
        if (!Gerente().DeleteSintetico("cadastro_pos", Igual("pk_codigo", pos.Codigo)->Sql(), pos.Empresa, false,
                                       ReplicaCadastro()))
            return false;
        return Audita("Exclusão Cadastro POS " + pos.Descricao, kTelaPOS, pos.Empresa);
    });
}

bool cMapCadPOS::Excluir(const std::shared_ptr<cDPCadastroPOS>& cDPCadPOS) {
    return ExcluiTerminal("cIMapCadastroPOS_Excluir", *cDPCadPOS);
}

bool cMapCadPOS::ChamaExclusaoRegistro(const std::shared_ptr<cDPCadastroPOS>& DPCadastroPOS) {
    return ExcluiTerminal("cIMapCadastroPOS_ChamaExclusaoRegistro", *DPCadastroPOS);
}
