/*
 * Reads a company's stock counts into the caller's request object and hands the counted items over
 * to an item mapper that is created on first use. The list read joins the caller's condition with
 * an optional count key, and the check for an open count is that same read with a fixed condition
 * and a throwaway request. The two report entries first turn the chosen grouping into an ordering
 * on the request's own count, then pass that count to the item mapper. Two further methods supply
 * the search fields of the screens, whose column aliases have to exist in the item queries.
 */
#include <mappers/estoque/cMapBalanco.h>

#include <mappers/estoque/CamposItensEstoque.h>
#include <mappers/estoque/cMapItemBalanco.h>
#include <mappers/frame/Campos.h>

#include <core/cColecaoMetaDados.h>
#include <domain/estoque/cDPBalanco.h>
#include <domain/estoque/dtoRelBalanco.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapBalanco, "Jarnel.cMapBalanco");

cMapBalanco::cMapBalanco() : cMapeador("cMapBalanco", Nivel::Proprio) {}
cMapBalanco::~cMapBalanco() = default;

// Creates the item mapper at the first call and keeps it for the life of this object, so a caller
// that just lists counts never builds one.
cMapItemBalanco& cMapBalanco::Itens() {
    if (!itens_) itens_ = std::make_unique<cMapItemBalanco>();
    return *itens_;
}

bool cMapBalanco::ObtemBalanco(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) {
    return Protege("cIMapBalanco_ObtemBalanco", false, [&] {
        auto& dto = prop::Definido(dtoTelaCons);
        std::shared_ptr<cCondicao> condicao = dto.Condicao;
        // An empty or non-numeric code reads as 0 and adds no filter, so the whole list comes
        // back. With code 7 the key condition is joined by AND to the caller's own, or stands
        // alone when there is none.
        if (rt::Val(dto.Codigo) > 0)
        {
            auto codigo = cColecaoMetaDados::CondicaoFixa("BL.pk_balanco", cCondicao::Operador::Igual,
                                                          cCondicao::Comparacao::Numero,
                                                          cUtlGeral::TextoNumeroLido(dto.Codigo));
            condicao = condicao ? cCondicao::E(condicao, codigo) : codigo;
        }
        // The narrowed condition goes back into the request, so a second call with the same object
        // starts from it and not from the condition first given.
        dto.Condicao = condicao;
        // The parentheses keep an OR inside the caller's condition from reaching past the company
        // filter: without them, a OR b would also return other companies' counts.
        auto rs = Consulta("SELECT BL.* FROM tb_balanco BL WHERE BL.fk_empresa = " + std::to_string(dto.Empresa) +
                           (condicao && !condicao->Vazia() ? " AND (" + condicao->Sql() + ")" : std::string()) +
                           " ORDER BY BL.pk_balanco DESC");
        if (!rs) return false;
        bool achou = false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto balanco = std::make_shared<cDPBalanco>();
            balanco->IDBalanco = campo::Longo(*rs, "pk_balanco");
            balanco->DPEmpresa()->Codigo = campo::Longo(*rs, "fk_empresa");
            balanco->Observacoes = campo::Texto(*rs, "observacoes");
            balanco->Descricao = campo::Texto(*rs, "descricao");
            balanco->DataInicial = campo::Data(*rs, "data_inicial");
            balanco->Situacao = static_cast<eTipoSituacaoBalanco>(campo::Longo(*rs, "situacao"));
            // DataFinal is left untouched while the count is open, so Situacao has to be set
            // before this test.
            if (balanco->Situacao != eTipoSituacaoBalanco::Aberto) balanco->DataFinal = campo::Data(*rs, "data_final");
            dto.colecao()->Add(rt::Variant(rt::ObjectPtr(balanco)), rt::Variant(std::to_string(balanco->IDBalanco)));
            achou = true;
        }
        rs->Close();
        return achou;
    });
}

// Loads the matching counts into a local request and keeps just the yes or no. A read that gives
// no recordset also answers false, so false does not prove that no count is open.
bool cMapBalanco::VerificaBalancoemAberto(int32_t lngEmpresa) {
    return Protege("VerificaBalancoemAberto", false, [&] {
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Empresa = lngEmpresa;
        dto->Condicao = cColecaoMetaDados::CondicaoFixa("BL.situacao", cCondicao::Operador::Igual,
                                                        cCondicao::Comparacao::Numero, "1");
        return ObtemBalanco(dto);
    });
}

void cMapBalanco::PreencheComboPesquisaBalanco(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("cIMapBalanco_PreencheComboPesquisaBalanco", 0, [&] {
        // CamposItensEstoque returns a new vector on each call, so the bar code added here does
        // not show up in the inventory list that shares those fields.
        auto campos = CamposItensEstoque();
        campos.push_back({"Código de Barras", "CB.codigo_barras", "codigo_barras", eTipodeDados::Alfanumerico});
        PreencheCampos(colColecaoMetaDados, cDPMetaDado, campos);
        return 0;
    });
}

void cMapBalanco::PreencheCBOPesqRelBalanco(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                            std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("cIMapBalanco_PreencheCBOPesqRelBalanco", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Por Produto", "PD.codigo", "produto", eTipodeDados::Alfanumerico},
                        {"Por Grupo", "GP.codigo", "grupo", eTipodeDados::Numerico},
                        {"Nome Marca", "PD.marca", "produto", eTipodeDados::Alfanumerico},
                        {"Por Fabricante", "CF.codigo", "cadastro_fabricante", eTipodeDados::Numerico},
                        {"Por Fornecedor", "FO.codigo", "fornecedor", eTipodeDados::Numerico}});
        return 0;
    });
}

bool cMapBalanco::ObtemDadosItemBalanco(std::shared_ptr<cDPBalanco>& DPBalanco) {
    return Protege("cIMapBalanco_ObtemDadosItemBalanco", false,
                   [&] { return Itens().ObtemDadosBalancoAberto(DPBalanco); });
}

namespace {

// The request's stock-taking in the order its grouping prints.
std::shared_ptr<cDPBalanco> BalancoDoRelatorio(dtoRelBalanco& rel) {
    // The ordering is written on the count held by the request, not on a copy. A grouping other
    // than these two leaves whatever OrderBy the count already had.
    auto balanco = rel.DPBalanco();
    if (rel.TipoAgrupamento == "Por Grupo")
        balanco->OrderBy = cColecaoMetaDados::OrdenadaFixa(nullptr, "GP.codigo");
    else if (rel.TipoAgrupamento == "Por Marca")
        balanco->OrderBy = cColecaoMetaDados::OrdenadaFixa(nullptr, "PD.marca");
    return balanco;
}

}  // namespace

bool cMapBalanco::ConcatenaDadosRelBalanco(std::shared_ptr<dtoRelBalanco>& RelBalanco) {
    return Protege("cIMapBalanco_ConcatenaDadosRelBalanco", false, [&] {
        return Itens().ObtemDadosBalancoAberto(BalancoDoRelatorio(prop::Definido(RelBalanco)));
    });
}

std::shared_ptr<LinhasRelatorio> cMapBalanco::LinhasRelBalanco(std::shared_ptr<dtoRelBalanco>& RelBalanco) {
    return Protege("cIMapBalanco_LinhasRelBalanco", std::shared_ptr<LinhasRelatorio>(), [&] {
        return Itens().LinhasBalanco(BalancoDoRelatorio(prop::Definido(RelBalanco)));
    });
}
