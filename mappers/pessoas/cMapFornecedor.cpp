/*
 * Reads suppliers from the fornecedor table, whole by code or as a short list by search criterion,
 * and passes the creation of a supplier's ledger account on to cMapPlanoConta. A code arrives as
 * text and is checked before any SQL is built from it. Both reads fill a cDPfornecedor and the
 * person object inside it, with Nulls replaced through VerificaNulo. The criterion search takes
 * its permitted fields from one shared list, built on first use.
 */
#include <mappers/pessoas/cMapFornecedor.h>

#include <mappers/configuracao/cMapPlanoConta.h>

#include <domain/pessoas/cDPfornecedor.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <cstdint>
#include <optional>
#include <string_view>

COM_REGISTER_CLASS(cMapFornecedor, "Jarnel.cMapFornecedor");

namespace {
// A column through cUtlGeral::VerificaNulo: a Null text is an empty text,
// any other Null 0.
std::string Texto(cUtlGeral& utl, ado::Recordset& rs, const char* coluna) {
    return rt::CStr(utl.VerificaNulo(rs.Fields().Item(coluna)));
}

// A supplier code as a caller hands it: digits, with a minus sign in front
// at most, that fit the 32-bit column; nothing for any other text.
std::optional<int32_t> CodigoDoFornecedor(std::string_view texto) {
    // Surrounding blanks are dropped first, so " 42 " gives 42, while "4 2" fails at the inner
    // blank.
    const std::string t = rt::Trim(texto);
    const size_t inicio = !t.empty() && t[0] == '-' ? 1 : 0;
    // Rejects an empty text and a lone minus sign. Ten digits are enough for a 32-bit number, and
    // the limit keeps the sum below far inside 64 bits; leading zeros count towards it, so
    // "00000000042" with its eleven digits names nothing.
    if (t.size() == inicio || t.size() - inicio > 10) return std::nullopt;
    int64_t valor = 0;
    for (size_t i = inicio; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        valor = valor * 10 + (t[i] - '0');
    }
    if (inicio) valor = -valor;
    // Ten digits can still be too large: "2147483647" passes and "2147483648" does not, while
    // "-2147483648" is just accepted because the sign is applied before this test.
    if (valor < INT32_MIN || valor > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(valor);
}
}  // namespace

cMapFornecedor::cMapFornecedor() : cMapeador("cMapFornecedor", Nivel::Nenhum) {}

// The list is built once, on the first call, and the same object is returned by reference from
// then on. The first text of each entry is the name a caller passes as strCampo, so changing one
// changes what ObterFornecedores accepts.
const cColecaoMetaDados& cMapFornecedor::CamposPesquisa() {
    static const cColecaoMetaDados campos = [] {
        cColecaoMetaDados c;
        c.Adicione("Código", "codigo", "fornecedor", eTipodeDados::Numerico, 0);
        c.Adicione("Razão Social", "razao_social", "fornecedor", eTipodeDados::Alfanumerico, 1);
        c.Adicione("Nome Fantasia", "nome_fantasia", "fornecedor", eTipodeDados::Alfanumerico, 2);
        c.Adicione("CNPJ/CPF", "cgc", "fornecedor", eTipodeDados::Alfanumerico, 3);
        return c;
    }();
    return campos;
}

// There are three outcomes: a filled supplier, an empty one when the code names none, and a null
// pointer when Consulta gives no recordset. A non-null result therefore does not prove that the
// supplier exists.
std::shared_ptr<cDPfornecedor> cMapFornecedor::ObterFornecedor(std::string& strCodigo) {
    return Protege("cIMapFornecedor_ObterFornecedor", std::shared_ptr<cDPfornecedor>(),
                   [&]() -> std::shared_ptr<cDPfornecedor> {
                       auto f = std::make_shared<cDPfornecedor>();
                       // Only a whole number the code column holds names a
                       // supplier: any other text (a fraction, a number past
                       // the column) names none, as letters do.
                       const auto codigo = CodigoDoFornecedor(strCodigo);
                       if (!codigo) return f;
                       auto rs = Consulta(
                           Utl().sqlNumero("SELECT * FROM fornecedor WHERE ", 2, "codigo = ", rt::Variant(*codigo)));
                       if (!rs) return nullptr;
                       if (rs->Eof()) {
                           rs->Close();
                           return f;
                       }
                       auto& u = Utl();
                       // p points to the person held by f, so what is written through p reaches
                       // the caller with f.
                       auto p = f->DPPessoa();
                       f->Codigo = rt::CLng(u.VerificaNulo(rs->Fields().Item("codigo")));
                       p->RazaoSocial = Texto(u, *rs, "razao_social");
                       p->NomeFantasia = Texto(u, *rs, "nome_fantasia");
                       p->Endereco = Texto(u, *rs, "endereco");
                       p->Bairro = Texto(u, *rs, "bairro");
                       // City and state are read as plain text from the supplier's own row,
                       // without a join, so no city code is set here.
                       p->DPCidade()->Descricao = Texto(u, *rs, "cidade");
                       p->DPCidade()->Estado = Texto(u, *rs, "uf");
                       p->CaixaPostalCobranca = Texto(u, *rs, "caixa_postal");
                       p->CepCobranca = Texto(u, *rs, "cep");
                       p->Telefone(Texto(u, *rs, "telefone"));
                       p->CNPJ(Texto(u, *rs, "cgc"));
                       p->Contato = Texto(u, *rs, "contatos");
                       p->Observacoes = Texto(u, *rs, "observacoes");
                       f->PrazoEntrega = rt::CLng(u.VerificaNulo(rs->Fields().Item("prazo_entrega")));
                       f->ContaContabil = Texto(u, *rs, "conta_contabil");
                       f->AliquotaFunRural = rt::CDbl(u.VerificaNulo(rs->Fields().Item("aliq_funrural")));
                       // Closed only after the last column is read, since each read above goes to
                       // the current row.
                       rs->Close();
                       return f;
                   });
}

std::shared_ptr<rt::Collection> cMapFornecedor::ObterFornecedores(std::string& strCampo, std::string& strCriterio,
                                                                  std::string& strFiltro) {
    return Protege("cIMapFornecedor_ObterFornecedores", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       cColecaoMetaDados::RegrasCriterio regras;
                       regras.Igual = cColecaoMetaDados::RegrasCriterio::IgualNumerico::SoCodigo;
                       // The lambda fills only what a result list shows. Address, delivery time
                       // and ledger account are not read, so a supplier taken from this collection
                       // is no substitute for one from ObterFornecedor. It also sets no key, since
                       // BuscaPorCriterio numbers the rows.
                       return BuscaPorCriterio(
                           CamposPesquisa(), strCampo, strCriterio, strFiltro, regras, "SELECT * FROM fornecedor",
                           nullptr, "codigo", [&](ado::Recordset& rs) {
                               auto& u = Utl();
                               auto f = std::make_shared<cDPfornecedor>();
                               auto p = f->DPPessoa();
                               f->Codigo = rt::CLng(u.VerificaNulo(rs.Fields().Item("codigo")));
                               p->RazaoSocial = Texto(u, rs, "razao_social");
                               p->NomeFantasia = Texto(u, rs, "nome_fantasia");
                               p->CNPJ(Texto(u, rs, "cgc"));
                               p->DPCidade()->Descricao = Texto(u, rs, "cidade");
                               p->Telefone(Texto(u, rs, "telefone"));
                               return rt::ObjectPtr(f);
                           });
                   });
}

std::string cMapFornecedor::ObterContaContabilFornecedor(std::string& strFornecedor, int16_t& intEmpresa) {
    return Protege("cIMapFornecedor_ObterContaContabilFornecedor", std::string(), [&] {
        // The account mapper is a temporary that lives for this one call; only the text it returns
        // outlasts it.
        return cMapPlanoConta().CrieContaNoGrupo("conta_contabil_fornecedor", strFornecedor, intEmpresa);
    });
}
