/*
 * Reads and writes a product's secondary units of measure together with their bar code links, and
 * reads the base units they are built on. Readers of secondary units add a condition to one shared
 * SELECT, and each row becomes an object in the same function, so a new column has to be added in
 * both places. A write touches two tables, the unit and its link, inside one transaction that is
 * confirmed only after each step has succeeded. Updating and deleting also mark the product as
 * changed and write an audit entry before that confirmation.
 */
#include <mappers/produtos/cMapUnidadeSecundaria.h>

#include <mappers/frame/Campos.h>
#include <mappers/produtos/cMapProduto.h>

#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapUnidadeSecundaria, "Jarnel.cMapUnidadeSecundaria");

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// Screen name passed both to the product mark and to the audit entry in MarcaEAudita.
constexpr const char* kTelaUnidadeSecundaria = "Cadastro de Unidades Secundárias";

// The selection every reader of secondary units shares: a unit is listed
// only with its bar code registered for the company, and only the
// company's own links (each store links its units to its own codes: another
// store's link listed the unit twice).
std::string Unidades(int32_t empresa) {
    // The text ends without a WHERE, which callers add, and their conditions depend on the aliases
    // PD, RUC, US, UN and CB. The column name fk_unidade_secundaria has two meanings: in US it
    // points to the base unit in cadastro_unidades, in RUC to the secondary unit's own pk_codigo.
    // A unit linked to two codes of the company comes back as two rows with the same pk_codigo.
    return "SELECT US.pk_codigo, US.fk_unidade_secundaria, UN.codigo, UN.descricao, UN.unidade, UN.inativo, "
           "US.fator_conversao, CB.codigo_barras, RUC.automatico, US.perc_forma_preco, US.unidade_tributavel_exportacao "
           "FROM produto PD INNER JOIN tb_unidadesecundaria_codigobarras RUC ON RUC.fk_produto = PD.codigo AND "
           "RUC.fk_empresa = " + std::to_string(empresa) +
           " INNER JOIN tb_unidade_secundaria US ON US.pk_codigo = RUC.fk_unidade_secundaria "
           "INNER JOIN cadastro_unidades UN ON UN.codigo = US.fk_unidade_secundaria "
           "INNER JOIN codigo_barras CB ON CB.codigo_barras = RUC.fk_codigo_barras AND RUC.fk_empresa = CB.empresa";
}

// The value is passed as text even for numeric columns; the Como argument tells how it is to be
// compared.
constexpr auto FixaUnidade = &cMapeador::Fixa;
std::shared_ptr<const cCondicao> DoProduto(const std::string& codigo) {
    return FixaUnidade("PD.codigo", Op::Igual, Como::Texto, codigo);
}
std::shared_ptr<const cCondicao> Automatico() { return FixaUnidade("RUC.automatico", Op::Igual, Como::Numero, "1"); }

// Builds one unit from the current row, so the caller must have checked Eof first. The price is
// not a column of the query: it comes from the caller and is stored as given.
std::shared_ptr<cDPUnidadeSecundaria> UnidadeDaLinha(ado::Recordset& rs, const rt::Currency& preco) {
    auto u = std::make_shared<cDPUnidadeSecundaria>();
    u->Codigo = campo::Longo(rs, "pk_codigo");
    u->FatorConversao = campo::Moeda(rs, "fator_conversao");
    // Two codes meet in a row: pk_codigo identifies the secondary unit, while codigo is UN.codigo,
    // the base unit. The join makes fk_unidade_secundaria equal to codigo, so it need not be read.
    auto m = u->DPUnidadeMedida();
    m->Codigo = campo::Longo(rs, "codigo");
    m->Descricao = campo::Texto(rs, "descricao");
    m->Inativo = static_cast<uint8_t>(campo::Longo(rs, "inativo"));
    m->Unidade = campo::Texto(rs, "unidade");
    u->DPCodigoBarras()->CodigoBarras = campo::Texto(rs, "codigo_barras");
    u->Automatico = static_cast<int16_t>(campo::Longo(rs, "automatico"));
    u->PercFormacaoPrecoVenda = campo::Moeda(rs, "perc_forma_preco");
    u->UnidadeTributavel = campo::Logico(rs, "unidade_tributavel_exportacao");
    u->PrecoUnidadePrincipal = preco;
    return u;
}

// Takes the caller's pointer by reference, so a collection created here for a null pointer is
// visible to the caller even when the read that follows fails. An existing collection is used as
// it is.
rt::Collection& ColecaoDe(std::shared_ptr<rt::Collection>& colecao) {
    if (!colecao) colecao = std::make_shared<rt::Collection>();
    return *colecao;
}

}  // namespace

cMapUnidadeMedida::cMapUnidadeMedida() : cMapeador("cMapUnidadeMedida", Nivel::Proprio) {}

// The dto works both ways: the condition is built from it and the units found go into its
// collection.
bool cMapUnidadeMedida::ObtemDadosUnidadeMedida(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("ObtemDadosUnidadeMedida", false, [&] {
        auto& dto = *dtoTelaConsulta;
        auto condicao = CondicaoDaConsulta(dto, "codigo");
        return PreencheColecao("SELECT * FROM cadastro_unidades CU", condicao, "codigo", *dto.colecao(),
                               [](ado::Recordset& rs, std::string& chave) {
                                   auto u = std::make_shared<cDPUnidadeMedida>();
                                   u->Codigo = campo::Longo(rs, "codigo");
                                   u->Descricao = campo::Texto(rs, "descricao");
                                   u->Inativo = static_cast<uint8_t>(campo::Longo(rs, "inativo"));
                                   u->Unidade = campo::Texto(rs, "unidade");
                                   // The key is the unit's code as text, so unit 7 is found under
                                   // "7".
                                   chave = std::to_string(u->Codigo);
                                   return rt::ObjectPtr(u);
                               });
    });
}

// Only Codigo of the object received is used. On success the caller's pointer is switched to a
// newly read object, so other holders of the old object do not see the data; on failure the
// pointer keeps its old object.
bool cMapUnidadeMedida::RetornaDPUnidadeMedida(std::shared_ptr<cDPUnidadeMedida>& cDPUnidade) {
    return Protege("RetornaDPUnidadeMedida", false, [&] {
        // A null pointer or a code of zero or less ends here, without a query.
        if (!cDPUnidade || cDPUnidade->Codigo <= 0) return false;
        auto lida = ObtemPorCodigo<cDPUnidadeMedida>(std::to_string(cDPUnidade->Codigo), true,
                                                     [&](std::shared_ptr<dtoTelasConsulta>& dto) {
                                                         return ObtemDadosUnidadeMedida(dto);
                                                     });
        if (!lida) return false;
        cDPUnidade = lida;
        return true;
    });
}

cMapUnidadeSecundaria::cMapUnidadeSecundaria() : cMapeador("cMapUnidadeSecundaria", Nivel::Nenhum) {}
// Defaulted here, where cMapProduto.h is included, because a unique_ptr can destroy its object
// only where the full type is known.
cMapUnidadeSecundaria::~cMapUnidadeSecundaria() = default;

// Reads for the logged company, whatever Empresa the product carries. All units of one call
// receive the same price, and each is keyed by its pk_codigo.
bool cMapUnidadeSecundaria::LeUnidades(const std::shared_ptr<const cCondicao>& condicao, const rt::Currency& preco,
                                       rt::Collection& colecao) {
    return PreencheColecao(Unidades(EmpresaLogada()), condicao, "US.pk_codigo", colecao, [&](ado::Recordset& rs, std::string& chave) {
        auto u = UnidadeDaLinha(rs, preco);
        chave = std::to_string(u->Codigo);
        return rt::ObjectPtr(u);
    });
}

// Null means either that the query failed or that no row matched. With several matches the first
// row returned wins, and the query sets no order. The price of the unit stays at the default
// Currency.
std::shared_ptr<cDPUnidadeSecundaria> cMapUnidadeSecundaria::PrimeiraUnidade(
    const std::shared_ptr<const cCondicao>& condicao) {
    auto rs = Consulta(Unidades(EmpresaLogada()) + " WHERE " + condicao->Sql(), 1);
    if (!rs) return nullptr;
    std::shared_ptr<cDPUnidadeSecundaria> u;
    // The row is turned into an object before Close, since its fields are read from the open
    // recordset.
    if (!rs->Eof()) u = UnidadeDaLinha(*rs, rt::Currency());
    rs->Close();
    return u;
}

bool cMapUnidadeSecundaria::ObtemUnidadeSecundaria(std::shared_ptr<rt::Collection>& colColecao,
                                                   const std::shared_ptr<cDPProduto>& DPProduto,
                                                   RefOpcional<std::string> strSigla,
                                                   RefOpcional<rt::Currency> curPrecoUnidadePrincipal) {
    return Protege("cIMapUnidadeSecundaria_ObtemUnidadeSecundaria", false, [&] {
        auto condicao = DoProduto(DPProduto->Codigo);
        // An empty abbreviation leaves only the product condition, so the product's units are
        // listed whatever their abbreviation. With "CX", only units whose base unit has that
        // abbreviation remain.
        if (!strSigla().empty())
            condicao = cCondicao::E(condicao, FixaUnidade("UN.unidade", Op::Igual, Como::TextoMaiusculas, strSigla()));
        return LeUnidades(condicao, curPrecoUnidadePrincipal(), ColecaoDe(colColecao));
    });
}

bool cMapUnidadeSecundaria::obtenhaUSpeloCodBarras(std::shared_ptr<rt::Collection>& colColecao,
                                                   const std::shared_ptr<cDPProduto>& DPProduto,
                                                   std::string& strCodigoBarras) {
    return Protege("cIMapUnidadeSecundaria_obtenhaUSpeloCodBarras", false, [&] {
        auto condicao = DoProduto(DPProduto->Codigo);
        // A bar code narrows the list to links with that code and automatico equal to 1, so a unit
        // linked to the code with automatico 0 is not found. Without a code, both kinds are
        // listed.
        if (!strCodigoBarras.empty())
            condicao = cCondicao::E(cCondicao::E(condicao, FixaUnidade("RUC.fk_codigo_barras", Op::Igual, Como::Texto,
                                                                strCodigoBarras)),
                                    Automatico());
        return LeUnidades(condicao, rt::Currency(), ColecaoDe(colColecao));
    });
}

std::shared_ptr<cDPUnidadeSecundaria> cMapUnidadeSecundaria::ObtenhaUnidadeSecundariaEspecifica(
    int32_t& lngCodigoUnidadeSecundaria) {
    // The return type is spelled out because the body returns both nullptr and a shared_ptr, which
    // a lambda cannot deduce to one type.
    return Protege("cIMapUnidadeSecundaria_ObtenhaUnidadeSecundariaEspecifica", std::shared_ptr<cDPUnidadeSecundaria>(),
                   [&]() -> std::shared_ptr<cDPUnidadeSecundaria> {
        if (lngCodigoUnidadeSecundaria <= 0) return nullptr;
        // The key alone selects the unit, with no product needed. The shared joins still apply: a
        // unit that exists but has no link in the logged company gives null.
        return PrimeiraUnidade(
            FixaUnidade("US.pk_codigo", Op::Igual, Como::Numero, std::to_string(lngCodigoUnidadeSecundaria)));
    });
}

std::shared_ptr<cDPUnidadeSecundaria> cMapUnidadeSecundaria::ObtenhaUnidadeTributavel(std::string& strCodigoProduto) {
    return Protege("cIMapUnidadeSecundaria_ObtenhaUnidadeTributavel", std::shared_ptr<cDPUnidadeSecundaria>(),
                   [&]() -> std::shared_ptr<cDPUnidadeSecundaria> {
        if (strCodigoProduto.empty()) return nullptr;
        // The flag is compared as text, unlike the numeric automatico, because it is a True or
        // False column, as the update shows.
        return PrimeiraUnidade(cCondicao::E(
            DoProduto(strCodigoProduto), FixaUnidade("US.unidade_tributavel_exportacao", Op::Igual, Como::Texto, "1")));
    });
}

bool cMapUnidadeSecundaria::obtemCodigoBarras(std::shared_ptr<cDPProduto>& DPProduto,
                                              std::shared_ptr<rt::Collection>& colCodBarras) {
    return Protege("cIMapUnidadeSecundaria_obtemCodigoBarras", false, [&] {
        // Obtained before the query, so the caller has a collection even if the query fails. A
        // product without codes gives true and adds nothing.
        auto& colecao = ColecaoDe(colCodBarras);
        // The store's codes of the product: another store's are not this
        // store's to list, nor to link to a unit (the link names its store).
        const int32_t empresa = DPProduto->Empresa > 0 ? DPProduto->Empresa : EmpresaLogada();
        // In this table codigo is the product's code, not the bar code.
        auto rs = Consulta("SELECT codigo_barras FROM codigo_barras WHERE " +
                           FixaUnidade("codigo", Op::Igual, Como::Texto, DPProduto->Codigo)->Sql() +
                           " AND empresa = " + std::to_string(empresa));
        if (!rs) return false;
        int32_t posicao = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto c = std::make_shared<cDPCodigoBarras>();
            c->CodigoBarras = campo::Texto(*rs, "codigo_barras");
            // The key is the position, not the bar code: the first code read goes under "1", the
            // second under "2".
            colecao.Add(rt::Variant(rt::ObjectPtr(c)), rt::Variant(std::to_string(++posicao)));
        }
        rs->Close();
        return true;
    });
}

// Returns true when the code is already taken by an automatic link of the same product, not when
// it is free. False covers both no match and a query that could not be opened.
bool cMapUnidadeSecundaria::verificaUnicidadeCodBarrasAutomatico(
    std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria, std::shared_ptr<cDPProduto>& DPProduto,
    bool& bolAlterar) {
    return Protege("cIMapUnidadeSecundaria_verificaUnicidadeCodBarrasAutomatico", false, [&] {
        auto condicao = cCondicao::E(
            cCondicao::E(DoProduto(DPProduto->Codigo), FixaUnidade("RUC.fk_codigo_barras", Op::Igual, Como::Texto,
                                                            DPUnidadeSecundaria->DPCodigoBarras()->CodigoBarras)),
            Automatico());
        // When editing, the unit's own stored link must not count. If unit 12 keeps its code, the
        // total would be 1 without this condition and the code would look taken by another unit;
        // with it the total is 0.
        if (bolAlterar)
            condicao = cCondicao::E(condicao, FixaUnidade("US.pk_codigo", Op::Diferente, Como::Numero,
                                                   std::to_string(DPUnidadeSecundaria->Codigo)));
        // The product's own company comes first and the logged one is the fallback, whereas
        // LeUnidades goes straight to the logged company.
        const int32_t empresa = DPProduto->Empresa > 0 ? DPProduto->Empresa : EmpresaLogada();
        // The shared SELECT is counted as a derived table, so the check sees the same rows as the
        // readers. The alias is needed because some databases refuse an unnamed derived table.
        auto rs = Consulta("SELECT count(*) AS total FROM (" + Unidades(empresa) + " WHERE " + condicao->Sql() +
                           ") AS unidades");
        if (!rs) return false;
        const bool tomado = !rs->Eof() && campo::Longo(*rs, "total") > 0;
        rs->Close();
        return tomado;
    });
}

// Follows the same contract as RetornaDPUnidadeMedida: the code goes in through the pointer, which
// is replaced on success.
bool cMapUnidadeSecundaria::ObtenhaUnidadeMedida(std::shared_ptr<cDPUnidadeMedida>& DPUnidade) {
    return Protege("cIMapUnidadeSecundaria_ObtenhaUnidadeMedida", false,
                   [&] { return cMapUnidadeMedida().RetornaDPUnidadeMedida(DPUnidade); });
}

bool cMapUnidadeSecundaria::Inserir(std::shared_ptr<cDPProduto>& DPProduto,
                                    std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria) {
    return Protege("cIMapUnidadeSecundaria_Inserir", false, [&] {
        auto& p = *DPProduto;
        auto& s = *DPUnidadeSecundaria;
        auto& u = Utl();
        TransacaoPersistencia transacao(Gerente());
        // The new code is written into the caller's object before anything is inserted, and stays
        // there even if an insert fails. Both value lists below use it.
        s.Codigo = ProximoCodigo("tb_unidade_secundaria", "pk_codigo");
        // Values are joined by position and must follow the order of the column list below. In
        // mode 1 the separator comes after the value, so the last one gets an empty separator.
        // Unit 15 on base unit 3, for a product whose unit is 1, starts as "15, 3, 1, ".
        std::string valores = u.sqlNumero("", 1, ", ", s.Codigo);
        u.sqlNumero1(valores, 1, ", ", s.DPUnidadeMedida()->Codigo);
        u.sqlNumero1(valores, 1, ", ", p.DPUnidade()->Codigo);
        u.sqlValor1(valores, 1, ", ", rt::Variant(s.FatorConversao));
        u.sqlValor1(valores, 1, ", ", rt::Variant(s.PercFormacaoPrecoVenda));
        u.sqlBoolean1(valores, 1, "", rt::Variant(s.UnidadeTributavel));
        if (!Gerente().InserirRecordset("tb_unidade_secundaria",
                                        "pk_codigo, fk_unidade_secundaria, fk_unidade, fator_conversao, "
                                        "perc_forma_preco, unidade_tributavel_exportacao",
                                        valores, p.Empresa, false))
            return false;
        // The link goes in second because it carries the code of the unit just inserted. Here
        // fk_unidade_secundaria receives that code, not the base unit's as in the first insert.
        std::string vinculo = u.sqlTexto("", 1, ", ", p.Codigo);
        u.sqlNumero1(vinculo, 1, ", ", s.Codigo);
        u.sqlTexto1(vinculo, 1, ", ", s.DPCodigoBarras()->CodigoBarras);
        u.sqlNumero1(vinculo, 1, ", ", p.Empresa);
        u.sqlNumero1(vinculo, 1, "", s.Automatico);
        if (!Gerente().InserirRecordset("tb_unidadesecundaria_codigobarras",
                                        "fk_produto, fk_unidade_secundaria, fk_codigo_barras, fk_empresa, automatico",
                                        vinculo, p.Empresa, false))
            return false;
        transacao.Confirma();
        return true;
    });
}

// Runs inside the caller's transaction, and a false result makes the caller return before
// confirming. The text is built from the objects in memory, not from the tables, so they must
// carry the product's description and the unit's abbreviation.
bool cMapUnidadeSecundaria::MarcaEAudita(cDPProduto& produto, const cDPUnidadeSecundaria& unidade, const char* frase) {
    // Local copies, so the call below cannot change the product's own fields.
    std::string codigo = produto.Codigo, descricao = produto.Descricao, tela = kTelaUnidadeSecundaria;
    // Created on first use and kept for later calls.
    if (!produto_) produto_ = std::make_unique<cMapProduto>();
    if (!rt::CBool(produto_->MarcarProdutoComoAlterado(codigo, descricao, tela))) return false;
    // For product 100, CAFE, with unit CX, an update gives "Alteração no Cadastro de Unidade
    // Secundária: 100 - CAFE Unidade: CX".
    return Audita(std::string(frase) + produto.Codigo + " - " + produto.Descricao + " Unidade: " +
                      unidade.DPUnidadeMedida()->Unidade,
                  kTelaUnidadeSecundaria, EmpresaLogada());
}

bool cMapUnidadeSecundaria::Atualizar(std::shared_ptr<cDPProduto>& DPProduto,
                                      std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria) {
    return Protege("cIMapUnidadeSecundaria_Atualizar", false, [&] {
        auto& p = *DPProduto;
        auto& s = *DPUnidadeSecundaria;
        auto& u = Utl();
        TransacaoPersistencia transacao(Gerente());
        // In mode 2 the text comes before the value, so each later field brings its own leading
        // comma and the first one has none.
        std::string campos = u.sqlNumero("", 2, "fk_unidade_secundaria = ", s.DPUnidadeMedida()->Codigo);
        u.sqlNumero1(campos, 2, ", fk_unidade = ", p.DPUnidade()->Codigo);
        u.sqlValor1(campos, 2, ", fator_conversao = ", rt::Variant(s.FatorConversao));
        u.sqlValor1(campos, 2, ", perc_forma_preco = ", rt::Variant(s.PercFormacaoPrecoVenda));
        campos += ", unidade_tributavel_exportacao = " + std::string(s.UnidadeTributavel ? "True" : "False");
        if (!Gerente().AlterarRecordset("tb_unidade_secundaria", campos, u.sqlNumero("", 2, "pk_codigo = ", s.Codigo),
                                        p.Empresa, false))
            return false;
        // The link row is located by the unit's code, not by its bar code, which is why the bar
        // code itself can be changed here.
        std::string vinculo = u.sqlTexto("", 2, "fk_produto = ", p.Codigo);
        u.sqlNumero1(vinculo, 2, ", fk_unidade_secundaria = ", s.Codigo);
        u.sqlTexto1(vinculo, 2, ", fk_codigo_barras = ", s.DPCodigoBarras()->CodigoBarras);
        u.sqlNumero1(vinculo, 2, ", fk_empresa = ", p.Empresa);
        u.sqlNumero1(vinculo, 2, ", automatico = ", s.Automatico);
        if (!Gerente().AlterarRecordset("tb_unidadesecundaria_codigobarras", vinculo,
                                        u.sqlNumero("", 2, "fk_unidade_secundaria = ", s.Codigo), p.Empresa, false))
            return false;
        // Marking and auditing come before Confirma, so if either fails the two updates are left
        // unconfirmed.
        if (!MarcaEAudita(p, s, "Alteração no Cadastro de Unidade Secundária: ")) return false;
        transacao.Confirma();
        return true;
    });
}

bool cMapUnidadeSecundaria::ExcluirRegistro(std::shared_ptr<cDPProduto>& DPProduto,
                                            std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria) {
    return Protege("cIMapUnidadeSecundaria_ExcluirRegistro", false, [&] {
        auto& p = *DPProduto;
        auto& s = *DPUnidadeSecundaria;
        TransacaoPersistencia transacao(Gerente());
        // The link goes first because it refers to the unit, the reverse of the order in Inserir.
        if (!Gerente().DeleteSintetico("tb_unidadesecundaria_codigobarras",
                                       Utl().sqlNumero("", 2, "fk_unidade_secundaria = ", s.Codigo), p.Empresa, false,
                                       false))
            return false;
        if (!Gerente().DeleteSintetico("tb_unidade_secundaria", Utl().sqlNumero("", 2, "pk_codigo = ", s.Codigo),
                                       p.Empresa, false, false))
            return false;
        // Works after both deletes because it reads nothing back from the removed rows.
        if (!MarcaEAudita(p, s, "Exclusão no Cadastro de Unidade Secundária: ")) return false;
        transacao.Confirma();
        return true;
    });
}
