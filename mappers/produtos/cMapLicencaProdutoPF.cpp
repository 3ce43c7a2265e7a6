#include <mappers/produtos/cMapLicencaProdutoPF.h>

#include <mappers/frame/Campos.h>

#include <domain/cadastros/cDPLicencaProdutoPF.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapLicencaProdutoPF, "Jarnel.cMapLicencaProdutoPF");

namespace {

constexpr const char* kProdutosDaLicenca =
    "SELECT pcp.pk_codigo AS id_produto_controlado, clp.pk_codigo AS id_licenca_cliente, pcp.fk_produto, "
    "pd.descricao FROM tb_produto_controlado_pf pcp INNER JOIN produto pd ON pd.codigo = pcp.fk_produto "
    "INNER JOIN tb_cliente_licenca_pf_produtos clpp ON clpp.fk_tbprodutocontroladopf = pcp.pk_codigo "
    "INNER JOIN tb_cliente_licenca_pf clp ON clp.pk_codigo = clpp.fk_clientelicencapf";

constexpr auto Igual = &cMapeador::Igual;

// The row of one product on one licence.
std::shared_ptr<const cCondicao> DaLicenca(const cDPLicencaProdutoPF& p, const char* produto, const char* licenca) {
    return cCondicao::E(Igual(produto, p.IDProdutoControlado), Igual(licenca, p.IDLicencaCliente));
}

}  // namespace

cMapLicencaProdutoPF::cMapLicencaProdutoPF() : cMapeador("cMapLicencaProdutoPF", Nivel::Nenhum) {}

bool cMapLicencaProdutoPF::buscaProdutoControladoPF(std::shared_ptr<cDPLicencaProdutoPF>& DPProdutoPF) {
    return Protege("cIMapLicencaProdutoPF_buscaProdutoControladoPF", false, [&] {
        auto rs = Consulta(Utl().sqlTexto("SELECT pc.pk_codigo AS id_produto_controlado, pc.fk_produto, pd.descricao "
                                          "FROM tb_produto_controlado_pf pc INNER JOIN produto pd ON pd.codigo = "
                                          "pc.fk_produto WHERE ",
                                          2, "pc.fk_produto = ", DPProdutoPF->CodigoProduto));
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        auto p = std::make_shared<cDPLicencaProdutoPF>();
        p->Identificador = 1;
        p->IDProdutoControlado = campo::Longo(*rs, "id_produto_controlado");
        p->CodigoProduto = campo::Texto(*rs, "fk_produto");
        p->DescricaoProduto = campo::Texto(*rs, "descricao");
        rs->Close();
        DPProdutoPF = p;
        return true;
    });
}

bool cMapLicencaProdutoPF::obtemProdutosControladosPorLicenca(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF) {
    return Protege("cIMapLicencaProdutoPF_obtemProdutosControladosPorLicenca", false, [&] {
        auto& l = *DPLicencaProdutoPF;
        const int32_t cliente = l.DPCliente()->Codigo;
        auto produtos = l.colProdutos();
        bool primeiro = true;
        const bool achou = PreencheColecao(kProdutosDaLicenca, Igual("clp.fk_cliente", cliente), {}, *produtos,
                                           [&](ado::Recordset& rs, std::string& chave) {
                                               if (primeiro) l.IDLicencaCliente = campo::Longo(rs, "id_licenca_cliente");
                                               primeiro = false;
                                               auto p = std::make_shared<cDPLicencaProdutoPF>();
                                               p->IDProdutoControlado = campo::Longo(rs, "id_produto_controlado");
                                               p->CodigoProduto = campo::Texto(rs, "fk_produto");
                                               p->DescricaoProduto = campo::Texto(rs, "descricao");
                                               chave = p->CodigoProduto;
                                               return rt::ObjectPtr(p);
                                           });
        if (achou) return true;
        // No product: the client's own licence, if any.
        auto rs = Consulta("SELECT pk_codigo FROM tb_cliente_licenca_pf WHERE " + Igual("fk_cliente", cliente)->Sql() +
                               " ORDER BY pk_codigo",
                           1);
        if (!rs) return false;
        l.IDLicencaCliente = rs->Eof() ? 0 : campo::Longo(*rs, "pk_codigo");
        rs->Close();
        return false;
    });
}

bool cMapLicencaProdutoPF::verificaExistenciaRegistro(std::shared_ptr<cDPLicencaProdutoPF>& DPProdutoPF) {
    return Protege("cIMapLicencaProdutoPF_verificaExistenciaRegistro", false, [&] {
        auto rs = Consulta(std::string(kProdutosDaLicenca) + " WHERE " +
                               DaLicenca(*DPProdutoPF, "pcp.pk_codigo", "clp.pk_codigo")->Sql(),
                           1);
        if (!rs) return false;
        const bool existe = !rs->Eof();
        rs->Close();
        return existe;
    });
}

bool cMapLicencaProdutoPF::Salvar(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF) {
    return Protege("cIMapLicencaProdutoPF_Salvar", false, [&] {
        auto& l = *DPLicencaProdutoPF;
        std::string valores = Utl().sqlNumero("", 1, ", ", l.IDLicencaCliente);
        Utl().sqlNumero1(valores, 1, "", l.IDProdutoControlado);
        return Gerente().InserirRecordset("tb_cliente_licenca_pf_produtos",
                                          "fk_clientelicencapf, fk_tbprodutocontroladopf", valores,
                                          l.DPCliente()->DPPessoa()->Empresa, false);
    });
}

bool cMapLicencaProdutoPF::Excluir(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF) {
    return Protege("cIMapLicencaProdutoPF_Excluir", false, [&] {
        auto& l = *DPLicencaProdutoPF;
        // The delete and its audit row in one unit: a failed audit row
        // leaves the link where it was.
        TransacaoPersistencia transacao(Gerente());
        if (!Gerente().DeleteSintetico("tb_cliente_licenca_pf_produtos",
                                       DaLicenca(l, "fk_tbprodutocontroladopf", "fk_clientelicencapf")->Sql(),
                                       l.DPCliente()->DPPessoa()->Empresa, false, false))
            return false;
        if (!Audita("Exclusão do vínculo do produto " + l.CodigoProduto + " do cliente " +
                        std::to_string(l.IDLicencaCliente),
                    "Cadastro Cliente", EmpresaLogada()))
            return false;
        transacao.Confirma();
        return true;
    });
}
