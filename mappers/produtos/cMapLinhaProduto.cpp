#include <mappers/produtos/cMapLinhaProduto.h>

#include <core/TravaCadastro.h>
#include <domain/produtos/cDPLinhaProduto.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapLinhaProduto, "Jarnel.cMapLinhaProduto");

namespace {
constexpr const char* kTabelaLinhaProduto = "tb_cad_linha_produto";
constexpr const char* kTela = "Cadastro Linhda Produto";  // as the stored rows spell it

// "SubGrupo" searches the group's name: the group table has no description
// column.
const std::vector<cMapeador::CampoPesquisa>& CamposLinhaProduto() {
    static const std::vector<cMapeador::CampoPesquisa> campos = {
        {"Descrição", "TLP.descricao", "tb_cad_linha_produto", eTipodeDados::Alfanumerico},
        {"SubGrupo", "GP.nome", "grupo", eTipodeDados::Alfanumerico},
        {"Codigo", "TLP.pk_codigo", "", eTipodeDados::Numerico}};
    return campos;
}
}

cMapLinhaProduto::cMapLinhaProduto() : cMapeador("cMapLinhaProduto", Nivel::Proprio) {}

bool cMapLinhaProduto::ObtemDadosLinhaProduto(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("cIMapLinhaProduto_ObtemDadosLinhaProduto", false, [&] {
        using Op = cCondicao::Operador;
        using Como = cCondicao::Comparacao;
        auto& dto = *dtoTelaConsulta;
        std::shared_ptr<cCondicao> condicao = dto.Condicao;
        if (condicao) ExigeColunasProprias(*condicao, CamposLinhaProduto(), {"TLP.fk_grupo"});
        if (!condicao || condicao->Vazia())
            condicao = cCondicao::E(cColecaoMetaDados::CondicaoFixa("TLP.pk_codigo", Op::Igual, Como::Numero,
                                                                    cUtlGeral::TextoNumeroLido(dto.Codigo)),
                                    condicao);
        if (!dto.IDGrupo.empty())
            condicao = cCondicao::E(condicao,
                                    cColecaoMetaDados::CondicaoFixa("TLP.fk_grupo", Op::Igual, Como::Texto, dto.IDGrupo));
        dto.Condicao = condicao;
        auto rs = Consulta("SELECT TLP.pk_codigo, TLP.descricao, TLP.fk_grupo, GP.nome AS nomegrupo, TLP.inativo "
                           "FROM tb_cad_linha_produto TLP INNER JOIN grupo GP ON GP.codigo = TLP.fk_grupo WHERE " +
                           condicao->Sql() + " ORDER BY TLP.pk_codigo");
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        auto colecao = dto.colecao();
        int32_t linhaAtual = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto linha = std::make_shared<cDPLinhaProduto>();
            linha->Codigo = rt::CLng((*rs)("pk_codigo"));
            linha->Descricao = rt::CStr(Utl().TrataNulos((*rs)("descricao"), false));
            linha->IDGrupo = rt::CStr(Utl().TrataNulos((*rs)("fk_grupo"), false));
            linha->NomeGrupo = rt::CStr(Utl().TrataNulos((*rs)("nomegrupo"), false));
            linha->Inativo = rt::CByte(Utl().TrataNulos((*rs)("inativo"), false));
            linha->ChaveColecao = ++linhaAtual;
            colecao->Add(rt::Variant(rt::ObjectPtr(linha)), rt::Variant(std::to_string(linhaAtual)));
        }
        rs->Close();
        return true;
    });
}

bool cMapLinhaProduto::PersisteDadosnaTabela(const std::shared_ptr<rt::Collection>& colecao, bool alterar,
                                             const rt::Variant& elemento) {
    auto item = elemento.AsObject<cDPLinhaProduto>();
    if (!item) rt::Raise(rt::errnum::TypeMismatch, "Elemento da coleção não é uma linha de produto.");
    // The element of the collection under the item's own key.
    auto linha = colecao->ItemAs<cDPLinhaProduto>(rt::Variant(std::to_string(item->ChaveColecao)));
    std::string campos = Utl().sqlTexto("", 2, "descricao = ", linha->Descricao);
    Utl().sqlTexto1(campos, 2, ", fk_grupo = ", linha->IDGrupo);
    Utl().sqlNumero1(campos, 2, ", inativo = ", linha->Inativo);
    if (alterar) {
        if (!Gerente().AlterarRecordset(kTabelaLinhaProduto, campos,
                                        Utl().sqlNumero("", 2, "pk_codigo = ", linha->Codigo), linha->Empresa,
                                        ReplicaCadastro()))
            return false;
        return Audita("Alteração Cadastro Linha de Produto " + linha->Descricao, kTela, linha->Empresa);
    }
    linha->Codigo = ProximoCodigo(kTabelaLinhaProduto, "pk_codigo");
    std::string valores = Utl().sqlNumero("", 1, ", ", linha->Codigo);
    Utl().sqlTexto1(valores, 1, ", ", linha->Descricao);
    Utl().sqlTexto1(valores, 1, ", ", linha->IDGrupo);
    Utl().sqlNumero1(valores, 1, "", linha->Inativo);
    if (!Gerente().InserirRecordset(kTabelaLinhaProduto, "pk_codigo, descricao, fk_grupo, inativo", valores,
                                    linha->Empresa, ReplicaCadastro()))
        return false;
    return Audita("Inserido Cadastro Linha de Produto " + linha->Descricao, kTela, linha->Empresa);
}

bool cMapLinhaProduto::Salvar(std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProduto) {
    auto colecao = dtoLinhaProduto->colecao();
    const bool alterar = dtoLinhaProduto->Alterar;
    return SalvaColecao("cIMapLinhaProduto_Salvar", colecao,
                        [&](const rt::Variant& elemento) { return PersisteDadosnaTabela(colecao, alterar, elemento); });
}

// The line is taken before its products are asked for, so a product linked
// to it by another workstation in between is seen (the link's save reads the
// line FOR SHARE). usuario is the product that keeps the line.
bool cMapLinhaProduto::ExcluiSemPerguntar(const cDPLinhaProduto& linha, std::string& usuario) {
    trava_cadastro::ParaExcluir(Gerente(), kTabelaLinhaProduto, Utl().sqlNumero("", 2, "pk_codigo = ", linha.Codigo));
    auto rs = Consulta(Utl().sqlNumero("SELECT fk_produto FROM tb_rel_cadlinha_produto WHERE ", 2,
                                       "fk_linhaproduto = ", linha.Codigo),
                       1);
    if (!rs) return false;
    if (!rs->Eof()) {
        usuario = rt::CStr(Utl().TrataNulos((*rs)("fk_produto"), false));
        rs->Close();
        return false;
    }
    rs->Close();
    if (!Gerente().DeleteSintetico(kTabelaLinhaProduto, Utl().sqlNumero("", 2, "pk_codigo = ", linha.Codigo),
                                   linha.Empresa, false, ReplicaCadastro()))
        return false;
    return Audita("Exclusão Cadastro Linha de Produto " + linha.Descricao, kTela, linha.Empresa);
}

// The question first, then the delete and its audit row in one unit; a
// product that keeps the line is told once the line is let go.
bool cMapLinhaProduto::ExcluiLinha(std::string_view procedimento, const cDPLinhaProduto& linha) {
    std::string usuario;
    const bool excluiu = ChamaExclusao(procedimento, [&] { return ExcluiSemPerguntar(linha, usuario); });
    if (!usuario.empty()) Erros().Alerta("Registro com movimentação no código do produto " + usuario, 64);
    return excluiu;
}

bool cMapLinhaProduto::Excluir(const std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProduto) {
    return ExcluiLinha("cIMapLinhaProduto_Excluir", *dtoLinhaProduto->DPLinhaProduto());
}

bool cMapLinhaProduto::ChamaExclusaoRegistro(const std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProduto) {
    return ExcluiLinha("cIMapLinhaProduto_ChamaExclusaoRegistro", *dtoLinhaProduto->DPLinhaProduto());
}

bool cMapLinhaProduto::PersistiDadosRelLinhaProduto(const std::string& strCodProduto, int32_t& lngCodLinhaProd,
                                                    int32_t lngEmpresa) {
    return Protege("cIMapLinhaProduto_PersistiDadosRelLinhaProduto", false, [&] {
        const bool replica = ReplicaCadastro();
        // One unit (a savepoint in the caller's transaction): the old link
        // is not lost when the new one fails, and the line stays read until
        // the link is committed; a line deleted meanwhile links nothing.
        return EmUnidade([&] {
            if (!trava_cadastro::ParaGravar(Gerente(), kTabelaLinhaProduto,
                                            Utl().sqlNumero("", 2, "pk_codigo = ", lngCodLinhaProd)))
                return false;
            if (!Gerente().DeleteSintetico("tb_rel_cadlinha_produto",
                                           Utl().sqlTexto("", 2, "fk_produto = ", strCodProduto), lngEmpresa, false,
                                           replica))
                return false;
            std::string valores = Utl().sqlTexto("", 1, ", ", strCodProduto);
            Utl().sqlNumero1(valores, 1, "", lngCodLinhaProd);
            return Gerente().InserirRecordset("tb_rel_cadlinha_produto", "fk_produto, fk_linhaproduto", valores,
                                              lngEmpresa, replica);
        });
    });
}

bool cMapLinhaProduto::ApagaRelLinhaProduto(const std::string& strCodProduto, int32_t lngEmpresa) {
    return Protege("cIMapLinhaProduto_ApagaRelLinhaProduto", false, [&] {
        Gerente().DeleteSintetico("tb_rel_cadlinha_produto", Utl().sqlTexto("", 2, "fk_produto = ", strCodProduto),
                                  lngEmpresa, false, ReplicaCadastro());
        return true;
    });
}

void cMapLinhaProduto::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                             std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("cIMapLinhaProduto_PreencheComboPesquisa", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado, CamposLinhaProduto());
        return 0;
    });
}
