/*
 * Loads the suppliers and manufacturers of a product and adds them to the product object the
 * caller passes in. Both loads take the same path: a SELECT on the link table, a walk over its
 * rows and, for each row, a new person object that gets its code, is filled by cMapPessoa, takes
 * the columns of the link row and joins the product. Codigo and Empresa must be set in the product
 * beforehand, since they select the rows.
 */
#include <mappers/produtos/cMapFornecedProdutos.h>

#include <mappers/frame/Campos.h>
#include <mappers/pessoas/cMapPessoa.h>

#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPProduto.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapFornecedProdutos, "Jarnel.cMapFornecedProdutos");
COM_REGISTER_CLASS(cMapFabricanteProduto, "Jarnel.cMapFabricanteProduto");

namespace {

// The rows of tabela for the product and its company, in product order.
std::string LinhasDoProduto(cUtlGeral& utl, const char* tabela, const cDPProduto& produto) {
    // tabela enters the SQL text as it stands, so callers pass fixed table names; the product's
    // own values go through sqlTexto and sqlNumero1.
    std::string sql = utl.sqlTexto(std::string("SELECT * FROM ") + tabela + " WHERE ", 2, "codigo_produto = ",
                                   produto.Codigo);
    utl.sqlNumero1(sql, 2, " AND empresa = ", produto.Empresa);
    return sql + " ORDER BY codigo_produto";
}

}  // namespace

cMapFornecedProdutos::cMapFornecedProdutos() : cMapeador("cMapFornecedProdutos", Nivel::Proprio) {}

bool cMapFornecedProdutos::ObtemFornecedorProdutos(std::shared_ptr<cDPProduto>& DPProduto) {
    return Protege("cIMapFornecedProdutos_ObtemFornecedorProdutos", false, [&] {
        cMapPessoa pessoas;  // its own manager: this mapper's rows stay open
        return PercorreLinhas(LinhasDoProduto(Utl(), "fornecedor_produtos", *DPProduto), nullptr, {},
                              [&](ado::Recordset& rs, int32_t) {
                                  auto f = std::make_shared<cDPfornecedor>();
                                  // The code is set before the fill, because this object is all
                                  // that PreencheDPFornecedor receives to tell which supplier is
                                  // meant.
                                  f->Codigo = campo::Longo(rs, "codigo_fornecedor");
                                  pessoas.PreencheDPFornecedor(f, true);
                                  f->CodigoProduto = campo::Texto(rs, "codfornecedor");
                                  f->FornPrincipal = static_cast<uint8_t>(campo::Longo(rs, "principal"));
                                  DPProduto->AdicioneFornecedor(f);
                                  return true;
                              });
    });
}

cMapFabricanteProduto::cMapFabricanteProduto() : cMapeador("cMapFabricanteProduto", Nivel::Proprio) {}

bool cMapFabricanteProduto::ObtemFabricanteProdutos(std::shared_ptr<cDPProduto>& DPProduto) {
    return Protege("cIMapFabricanteProdutos_ObtemFabricanteProdutos", false, [&] {
        cMapPessoa pessoas;
        return PercorreLinhas(LinhasDoProduto(Utl(), "fabricante_produtos", *DPProduto), nullptr, {},
                              [&](ado::Recordset& rs, int32_t) {
                                  auto f = std::make_shared<cDPFabricante>();
                                  f->Codigo = campo::Longo(rs, "codigo_fabricante");
                                  pessoas.PreencheDPFabricante(f, false);
                                  // The flag belongs to the link row, not to the person, and is
                                  // set after the fill so that the fill cannot overwrite it.
                                  f->FabPrincipal = static_cast<uint8_t>(campo::Longo(rs, "principal"));
                                  DPProduto->AdicioneFabricante(f);
                                  return true;
                              });
    });
}
