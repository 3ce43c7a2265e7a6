/*
 * Keeps progressive discounts of two kinds, steps by quantity of a product and unit and steps by
 * the total of a sale, and finds the step that applies. Writes build SQL, run it through the
 * persistence manager and then add an audit text; a cDPRetorno tells the outcome. EmTransacao
 * commits only on a successful answer, and the list operations call the single ones without a
 * transaction of their own so that the whole list stands or falls together. Lookups give an empty
 * object when nothing matches and a null pointer when they fail. Lists are keyed "0", "1" and so
 * on, both in and out.
 */
#include <mappers/produtos/cMapDescontoProgressivo.h>

#include <mappers/frame/Campos.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/produtos/cDPDescontoProgressivoProduto.h>
#include <domain/produtos/cDPDescontoProgressivoValor.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>
#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Format.h>

// Clients that create the mapper by name depend on this ProgID.
COM_REGISTER_CLASS(cMapDescontoProgressivo, "Jarnel.cMapDescontoProgressivo");

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

constexpr const char* kProduto = "tb_desconto_progressivo_produto";
constexpr const char* kValor = "tb_desconto_progressivo_valor";
// The two screen names go with the audit texts and tell quantity steps from total steps there.
constexpr const char* kTelaProduto = "Cadastro - Desconto Progressivo Por Produto";
constexpr const char* kTelaValor = "Cadastro - Desconto Progressivo Valor";
constexpr const char* kSalvo = "Registro salvo com sucesso!";
constexpr const char* kFalhaGravar = "Falha ao salvar o registro!";
constexpr const char* kFalhaLog = "Falha ao inserir o log de senhas!";

// CodigoRegistro is left at its default here; GravaDescontoProduto sets it after a change.
std::shared_ptr<cDPRetorno> Resposta(bool resultado, std::string mensagem) {
    auto r = std::make_shared<cDPRetorno>();
    r->Resultado = resultado;
    r->Mensagem = std::move(mensagem);
    return r;
}

// A number of an audit text in the workstation's form ("1,5").
std::string Numero(const rt::Variant& v) { return rt::CStr(v); }

// The form for values inside SQL. The regional form of Numero and Filtro must not be used there:
// "1,5" in a VALUES list would count as two values.
std::string Decimal(const rt::Variant& v) { return cUtlGeral::LiteralDecimal(v); }

// A number as the condition builder reads typed numbers (the regional form).
std::string Filtro(const rt::Variant& v) { return rt::CStr(v); }

// The unit of a step: the product's main unit, or the secondary unit's
// unit of measure with its factor.
struct Unidade {
    int32_t codigo = 0;
    // Tells which unit codigo refers to. It is stored in the row and is part of the lookup, so the
    // same unit code can have main and secondary steps side by side.
    bool secundaria = false;
    // Has a meaning only when secundaria is true; for the main unit it stays at its default and
    // the row stores Null.
    rt::Currency fator;
};
// A secondary unit wins as soon as its unit of measure has a code above 0. With main unit 1 and
// secondary unit 7 of factor 12 the result is 7, true, 12; with secondary code 0 it is 1, false
// and the default factor.
Unidade UnidadeDe(cDPDescontoProgressivoProduto& d) {
    Unidade u;
    auto s = d.DPUnidadeSecundaria();
    if (s->DPUnidadeMedida()->Codigo > 0) {
        u.codigo = s->DPUnidadeMedida()->Codigo;
        u.secundaria = true;
        u.fator = s->FatorConversao;
    } else {
        u.codigo = d.DPProduto()->DPUnidade()->Codigo;
    }
    return u;
}

// Gives the free functions here a short name for the static member. A pointer carries no default
// arguments, and auto works only while Fixa has a single overload, so callers pass all four
// arguments.
constexpr auto Fixa = &cMapeador::Fixa;

// Each store keeps steps of its own, and their keys repeat across stores
// once the others' rows are replicated: every read and write names the store.
std::shared_ptr<const cCondicao> DaLoja(int32_t empresa) {
    return Fixa("fk_empresa", Op::Igual, Como::Numero, std::to_string(empresa));
}

// The filter of one product and unit of the store every step lookup shares.
std::shared_ptr<const cCondicao> ProdutoEUnidade(int32_t empresa, const std::string& produto, int32_t unidade,
                                                 bool secundaria, const rt::Currency& fator) {
    auto c = cCondicao::E(DaLoja(empresa), Fixa("fk_produto", Op::Igual, Como::Texto, produto));
    c = cCondicao::E(c, Fixa("fk_unidade", Op::Igual, Como::Numero, std::to_string(unidade)));
    // The boolean column is compared with the quoted word, which PostgreSQL converts to a boolean.
    c = cCondicao::E(c, Fixa("unidade_secundaria", Op::Igual, Como::Texto, secundaria ? "true" : "false"));
    // The factor is compared for secondary units only. Main unit rows hold Null there, and an
    // equality test on Null would match none of them.
    if (secundaria) c = cCondicao::E(c, Fixa("fator_conversao", Op::Igual, Como::Numero, Filtro(rt::Variant(fator))));
    return c;
}

// Company, unit and factor are not filled in. A step obtained here needs them set before it is
// used to insert a row or to delete by unit, since UnidadeDe would otherwise see the object's
// defaults.
std::shared_ptr<cDPDescontoProgressivoProduto> PassoDaLinha(ado::Recordset& rs) {
    auto d = std::make_shared<cDPDescontoProgressivoProduto>();
    d->Identificador = campo::Longo(rs, "pk_desconto_progressivo_produto");
    d->DPProduto()->Codigo = campo::Texto(rs, "fk_produto");
    d->Quantidade = campo::Duplo(rs, "quantidade");
    d->PercentualApresentacao = campo::Duplo(rs, "percentual_apresentacao");
    d->PercentualDesconto = campo::Duplo(rs, "percentual_desconto");
    return d;
}

// Unlike PassoDaLinha this one fills the company, which CriarDescontoValor reads from the items it
// is given.
std::shared_ptr<cDPDescontoProgressivoValor> ValorDaLinha(ado::Recordset& rs) {
    auto v = std::make_shared<cDPDescontoProgressivoValor>();
    v->Identificador = campo::Longo(rs, "pk_desconto_progressivo_valor");
    v->DPEmpresa()->Codigo = campo::Longo(rs, "fk_empresa");
    v->Valor = campo::Duplo(rs, "valor");
    v->PercentualDesconto = campo::Duplo(rs, "percentual_desconto");
    v->PercentualApresentacao = campo::Duplo(rs, "percentual_apresentacao");
    return v;
}

// The history of a quantity step: "<frase>" + product, unit, factor of a
// secondary step, quantity and percentages.
std::string Historico(const char* frase, cDPDescontoProgressivoProduto& d, const Unidade& u, bool soPercentuaisDados) {
    // Example for a deletion of product "10" in main unit 1, quantity 5, discount 1.5 and
    // presentation 0, with a decimal comma: the phrase, then "10, Unidade: 1, Quantidade: 5
    // Desconto liberado: 1,5 %".
    std::string h = std::string(frase) + d.DPProduto()->Codigo + ", Unidade: " + std::to_string(u.codigo);
    if (u.secundaria) h += ", Favor conversão: " + Numero(rt::Variant(u.fator)) + " ";
    h += ", Quantidade: " + Numero(rt::Variant(d.Quantidade));
    // With soPercentuaisDados true, as on deletion, a percentage that is not above 0 is left out.
    // Inserts and changes pass false and record both, zeros included.
    if (!soPercentuaisDados || d.PercentualDesconto > 0)
        h += " Desconto liberado: " + Numero(rt::Variant(d.PercentualDesconto)) + " %";
    if (!soPercentuaisDados || d.PercentualApresentacao > 0)
        h += " | Percentual de apresentação: " + Numero(rt::Variant(d.PercentualApresentacao)) + " % ";
    return h;
}

// The item at position i of a collection keyed "0", "1", ...
template <class T>
std::shared_ptr<T> ItemNaChave(const rt::Collection& colecao, int32_t i) {
    // The position is passed as text because an integer Variant would ask by position, not by key.
    auto item = colecao.ItemAs<T>(rt::Variant(std::to_string(i)));
    // An item of another type ends the operation with an error, which inside EmTransacao also
    // undoes the items already processed.
    if (!item) rt::Raise(rt::errnum::TypeMismatch, "Item de desconto inválido na chave " + std::to_string(i) + ".");
    return item;
}

}  // namespace

cMapDescontoProgressivo::cMapDescontoProgressivo() : cMapeador("cMapDescontoProgressivo", Nivel::Proprio) {}

// Runs a body in a transaction and commits only if it returns an answer with Resultado true. A
// null answer, a false one or a raised error leaves without the commit.
std::shared_ptr<cDPRetorno> cMapDescontoProgressivo::EmTransacao(
    std::string_view procedimento, const std::function<std::shared_ptr<cDPRetorno>()>& corpo) {
    return Protege(procedimento, std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
        // Lives inside the protected body, so when an error is raised its destructor rolls back
        // before Protege gets to handle the error.
        TransacaoPersistencia transacao(Gerente());
        auto r = corpo();
        if (r && r->Resultado) transacao.Confirma();
        return r;  // anything else rolled back when transacao leaves
    });
}

// Does the work of both create and change. With controleTransacao false the caller has to own the
// transaction: if the audit fails after the row was written, this method only answers false and
// undoes nothing itself.
std::shared_ptr<cDPRetorno> cMapDescontoProgressivo::GravaDescontoProduto(cDPDescontoProgressivoProduto& d,
                                                                          bool alterar, bool controleTransacao) {
    auto grava = [&]() -> std::shared_ptr<cDPRetorno> {
        // Taken from the object once and used for the row and for the audit text, so the two agree
        // on the unit.
        const Unidade u = UnidadeDe(d);
        const int32_t empresa = d.DPEmpresa()->Codigo;
        auto& utl = Utl();
        bool ok;
        if (alterar) {
            // A change touches quantity and percentages only. Unit and factor stay as inserted, so
            // moving a step to another unit takes a deletion and a new insert.
            std::string campos = "quantidade = " + Decimal(rt::Variant(d.Quantidade));
            campos += ", percentual_desconto = " + Decimal(rt::Variant(d.PercentualDesconto));
            campos += ", percentual_apresentacao = " + Decimal(rt::Variant(d.PercentualApresentacao));
            // The store is needed because keys repeat between stores, and the product guards
            // against an Identificador that belongs to another product. When the three do not meet
            // in one row the change finds nothing and the answer is a failure.
            const auto onde = cCondicao::E(
                cCondicao::E(DaLoja(empresa), Fixa("pk_desconto_progressivo_produto", Op::Igual, Como::Numero,
                                                   std::to_string(d.Identificador))),
                Fixa("fk_produto", Op::Igual, Como::Texto, d.DPProduto()->Codigo));
            ok = Gerente().AlterarRecordset(kProduto, campos, onde->Sql(), empresa, false);
        } else {
            // The values follow the column list of the insert below one by one; changing either
            // order means changing both.
            std::string valores = utl.sqlNumero("", 1, ", ", empresa);
            utl.sqlTexto1(valores, 1, ", ", d.DPProduto()->Codigo);
            utl.sqlNumero1(valores, 1, ", ", u.codigo);
            valores += std::string(u.secundaria ? "True" : "False") + ", ";
            // The main unit stores no factor, which is why ProdutoEUnidade leaves the factor out
            // of its search.
            valores += (u.secundaria ? Decimal(rt::Variant(u.fator)) : std::string("Null")) + ", ";
            valores += Decimal(rt::Variant(d.Quantidade)) + ", " + Decimal(rt::Variant(d.PercentualDesconto)) + ", " +
                       Decimal(rt::Variant(d.PercentualApresentacao));
            ok = Gerente().InserirRecordset(kProduto,
                                            "fk_empresa, fk_produto, fk_unidade, unidade_secundaria, fator_conversao, "
                                            "quantidade, percentual_desconto, percentual_apresentacao",
                                            valores, empresa, false);
        }
        if (!ok) return Resposta(false, kFalhaGravar);
        const char* frase = alterar ? "Alteração - Desconto progressivo por produto:"
                                    : "Inclusão - Desconto progressivo por produto:";
        // The audit comes after the write, so no text is attempted for a row that failed. Its own
        // failure turns the whole answer false, and under EmTransacao the row goes too.
        if (!Audita(Historico(frase, d, u, false), kTelaProduto, empresa)) return Resposta(false, kFalhaLog);
        auto r = Resposta(true, kSalvo);
        // A change knows the key already. After an insert CodigoRegistro keeps its default, so the
        // caller has to look the step up to learn its key.
        if (alterar) r->CodigoRegistro = d.Identificador;
        return r;
    };
    const char* procedimento =
        alterar ? "cIMapDescontoProgressivo_EditarDescontoProduto" : "cIMapDescontoProgressivo_CriarDescontoProduto";
    if (controleTransacao) return EmTransacao(procedimento, grava);
    // Without a transaction the body is still protected: a raised error gives the caller a null
    // answer, which is why the list operations test the pointer before Resultado.
    return Protege(procedimento, std::shared_ptr<cDPRetorno>(), grava);
}

std::shared_ptr<cDPRetorno> cMapDescontoProgressivo::CriarDescontoProduto(
    std::shared_ptr<cDPDescontoProgressivoProduto>& objeto, bool& bolControleTransacao) {
    // Whatever Identificador the object holds is ignored here, so calling this for a saved step
    // adds a second row instead of changing the first.
    return GravaDescontoProduto(*objeto, false, bolControleTransacao);
}

std::shared_ptr<cDPRetorno> cMapDescontoProgressivo::EditarDescontoProduto(
    std::shared_ptr<cDPDescontoProgressivoProduto>& objeto, bool& bolControleTransacao) {
    // Needs the Identificador of a saved step, along with the product and company it was saved
    // under.
    return GravaDescontoProduto(*objeto, true, bolControleTransacao);
}

std::shared_ptr<cDPRetorno> cMapDescontoProgressivo::ExcluirDescontoProduto(
    std::shared_ptr<cDPDescontoProgressivoProduto>& objeto, bool& bolControleTransacao) {
    auto exclui = [&]() -> std::shared_ptr<cDPRetorno> {
        auto& d = *objeto;
        const Unidade u = UnidadeDe(d);
        // The rows to delete are looked for in the logged store, while create and change write to
        // the company held by the object.
        const int32_t empresa = EmpresaLogada();
        std::shared_ptr<const cCondicao> onde;
        // With a key, one step goes. Without it, the product and unit decide: quantity 10 removes
        // the step of 10, and quantity 0 adds no condition, so all steps of that product and unit
        // are removed.
        if (d.Identificador > 0) {
            onde = cCondicao::E(cCondicao::E(DaLoja(empresa), Fixa("fk_produto", Op::Igual, Como::Texto,
                                                                  d.DPProduto()->Codigo)),
                                Fixa("pk_desconto_progressivo_produto", Op::Igual, Como::Numero,
                                     std::to_string(d.Identificador)));
        } else {
            onde = ProdutoEUnidade(empresa, d.DPProduto()->Codigo, u.codigo, u.secundaria, u.fator);
            if (d.Quantidade > 0)
                onde = cCondicao::E(onde, Fixa("quantidade", Op::Igual, Como::Numero, Filtro(rt::Variant(d.Quantidade))));
        }
        // Deleting no row is fine; a delete that fails fails the operation.
        if (!Gerente().DeleteSintetico(kProduto, onde->Sql(), empresa, false, false))
            return Resposta(false, "Falha ao excluir o registro!");
        if (!Audita(Historico("Exclusão - Desconto progressivo por produto:", d, u, true), kTelaProduto,
                    d.DPEmpresa()->Codigo))
            return Resposta(false, kFalhaLog);
        return Resposta(true, "Registro excluído com sucesso!");
    };
    if (bolControleTransacao) return EmTransacao("cIMapDescontoProgressivo_ExcluirDescontoProduto", exclui);
    return Protege("cIMapDescontoProgressivo_ExcluirDescontoProduto", std::shared_ptr<cDPRetorno>(), exclui);
}

// Saves a whole list in one transaction. The first item that fails ends the loop, its answer goes
// back to the caller and the earlier items are undone as well. A null or empty list is a success
// with nothing written.
std::shared_ptr<cDPRetorno> cMapDescontoProgressivo::SalvarDescontoProgressivoProduto(
    std::shared_ptr<rt::Collection>& colDescontoProgressivoProduto, RefOpcional<bool> bolBuscarID) {
    const bool buscarID = *bolBuscarID;
    return EmTransacao("cIMapDescontoProgressivo_SalvarDescontoProgressivoProduto", [&]() -> std::shared_ptr<cDPRetorno> {
        const int32_t total = colDescontoProgressivoProduto ? colDescontoProgressivoProduto->Count() : 0;
        // A named variable because the single operations take a bool reference. It stays false so
        // that they join the transaction opened here and do not start their own.
        bool semTransacao = false;
        for (int32_t i = 0; i < total; ++i) {
            auto d = ItemNaChave<cDPDescontoProgressivoProduto>(*colDescontoProgressivoProduto, i);
            if (buscarID) {
                const Unidade u = UnidadeDe(*d);
                // The lookup takes non-const references, hence the local copies; the quantity also
                // changes type, from the object's double to Currency.
                std::string produto = d->DPProduto()->Codigo;
                int32_t unidade = u.codigo;
                bool secundaria = u.secundaria, aproximada = false;
                rt::Currency fator = u.fator, quantidade = rt::Currency::FromDouble(d->Quantidade);
                auto existente = ObtenhaDescontoProgressivoPorProdutoQuantidade(produto, unidade, secundaria, fator,
                                                                                quantidade, aproximada);
                // Null means the lookup failed, which is different from finding nothing. Returning
                // null leaves the transaction uncommitted.
                if (!existente) return nullptr;  // reported
                // A key of 0 marks the empty object of a search without result; the item then
                // keeps the Identificador it came with.
                if (existente->Identificador != 0) d->Identificador = existente->Identificador;
            }
            // The key alone decides between change and insert, so a new step must arrive with
            // Identificador 0.
            auto r = d->Identificador != 0 ? EditarDescontoProduto(d, semTransacao) : CriarDescontoProduto(d, semTransacao);
            if (!r || !r->Resultado) return r;
        }
        return Resposta(true, kSalvo);
    });
}

std::shared_ptr<cDPRetorno> cMapDescontoProgressivo::ExcluirDescontoProgressivoProduto(
    std::shared_ptr<rt::Collection>& colDescontoProgressivoProduto) {
    return EmTransacao("cIMapDescontoProgressivo_ExcluirDescontoProgressivoProduto",
                       [&]() -> std::shared_ptr<cDPRetorno> {
        const int32_t total = colDescontoProgressivoProduto ? colDescontoProgressivoProduto->Count() : 0;
        bool semTransacao = false;
        for (int32_t i = 0; i < total; ++i) {
            // Each item may name one step by key or a group by product and unit, as
            // ExcluirDescontoProduto reads it. One failure brings back the steps deleted before
            // it.
            auto d = ItemNaChave<cDPDescontoProgressivoProduto>(*colDescontoProgressivoProduto, i);
            auto r = ExcluirDescontoProduto(d, semTransacao);
            if (!r || !r->Resultado) return r;
        }
        return Resposta(true, "Desconto(s) excluído(s) com sucesso!");
    });
}

// Replaces the logged store's steps by sale total with the given list: all rows are removed, then
// the items are inserted. The transaction is what keeps the old steps if an insert or an audit
// fails halfway. A null or empty list leaves the store without steps.
std::shared_ptr<cDPRetorno> cMapDescontoProgressivo::CriarDescontoValor(
    std::shared_ptr<rt::Collection>& colDescontoProgressivoValor) {
    return EmTransacao("cIMapDescontoProgressivo_CriarDescontoValor", [&]() -> std::shared_ptr<cDPRetorno> {
        // A removal that fails fails the replace; removing no row is fine.
        if (!Gerente().DeleteSintetico(kValor, DaLoja(EmpresaLogada())->Sql(), EmpresaLogada(), false, false))
            return Resposta(false, kFalhaGravar);
        const int32_t total = colDescontoProgressivoValor ? colDescontoProgressivoValor->Count() : 0;
        for (int32_t i = 0; i < total; ++i) {
            auto v = ItemNaChave<cDPDescontoProgressivoValor>(*colDescontoProgressivoValor, i);
            // Items should carry the logged store's code, because the removal above covers that
            // store alone.
            const int32_t empresa = v->DPEmpresa()->Codigo;
            std::string valores = Utl().sqlNumero("", 1, ", ", empresa);
            valores += Decimal(rt::Variant(v->Valor)) + ", " + Decimal(rt::Variant(v->PercentualDesconto)) + ", " +
                       Decimal(rt::Variant(v->PercentualApresentacao));
            if (!Gerente().InserirRecordset(kValor, "fk_empresa, valor, percentual_desconto, percentual_apresentacao",
                                            valores, empresa, false))
                return Resposta(false, kFalhaGravar);
            // The sale value is formatted with digit grouping and two decimals, while the
            // percentages keep the plain regional form.
            const std::string historico =
                "Inclusão/Alteração - Desconto progressivo por valor: Venda R$ " +
                rt::Format(rt::Variant(v->Valor), "##,###,##0.00") + " Desconto liberado: " +
                Numero(rt::Variant(v->PercentualDesconto)) + " % | Percentual de apresentação: " +
                Numero(rt::Variant(v->PercentualApresentacao)) + " % ";
            if (!Audita(historico, kTelaValor, empresa)) return Resposta(false, kFalhaLog);
        }
        return Resposta(true, kSalvo);
    });
}

std::shared_ptr<rt::Collection> cMapDescontoProgressivo::ObtenhaTodosDescontoProgressivoValor() {
    return Protege("cIMapDescontoProgressivo_ObtenhaTodosDescontoProgressivoValor", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        // Created before the query, so a store without steps gives an empty collection; null is
        // left to mean failure.
        auto colecao = std::make_shared<rt::Collection>();
        PercorreLinhas(std::string("SELECT * FROM ") + kValor + " WHERE " + DaLoja(EmpresaLogada())->Sql() +
                           " ORDER BY valor DESC",
                       nullptr, {},
                       [&](ado::Recordset& rs, int32_t posicao) {
                           // Positions count from 1 here and keys from "0", the form ItemNaChave
                           // expects, so the list can go back to CriarDescontoValor. The highest
                           // value comes first.
                           colecao->Add(rt::Variant(rt::ObjectPtr(ValorDaLinha(rs))),
                                        rt::Variant(std::to_string(posicao - 1)));
                           return true;
                       });
        return colecao;
    });
}

std::shared_ptr<rt::Collection> cMapDescontoProgressivo::ObtenhaDescontoProgressivoPorProduto(
    std::string& strCodigoProduto, int32_t& lngCodigoUnidade, bool& bolUnidadeSecundaria,
    rt::Currency& curFatorConversao) {
    return Protege("cIMapDescontoProgressivo_ObtenhaDescontoProgressivoPorProduto", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        auto colecao = std::make_shared<rt::Collection>();
        // For a main unit the factor argument has no effect; for a secondary one it must equal the
        // stored factor, or the list comes back empty.
        auto condicao = ProdutoEUnidade(EmpresaLogada(), strCodigoProduto, lngCodigoUnidade, bolUnidadeSecundaria,
                                        curFatorConversao);
        PercorreLinhas(std::string("SELECT * FROM ") + kProduto + " WHERE " + condicao->Sql() +
                           " ORDER BY quantidade DESC",
                       nullptr, {}, [&](ado::Recordset& rs, int32_t posicao) {
                           // Keyed from "0" with the largest quantity first, so the first step a
                           // quantity reaches while walking the list is the highest it qualifies
                           // for.
                           colecao->Add(rt::Variant(rt::ObjectPtr(PassoDaLinha(rs))),
                                        rt::Variant(std::to_string(posicao - 1)));
                           return true;
                       });
        return colecao;
    });
}

// Finds the nearest step on one side of a quantity. With steps 5, 10 and 20 and quantity 12,
// bolQtdeAproximada false gives 10 and true gives 20; quantity 10 gives 10 either way. Quantity 3
// with false matches nothing and gives an empty object.
std::shared_ptr<cDPDescontoProgressivoProduto> cMapDescontoProgressivo::ObtenhaDescontoProgressivoPorProdutoQuantidade(
    std::string& strCodigoProduto, int32_t& lngCodigoUnidade, bool& bolUnidadeSecundaria,
    rt::Currency& curFatorConversao, rt::Currency& curQuantidade, bool& bolQtdeAproximada) {
    return Protege("cIMapDescontoProgressivo_ObtenhaDescontoProgressivoPorProdutoQuantidade",
                   std::shared_ptr<cDPDescontoProgressivoProduto>(),
                   [&]() -> std::shared_ptr<cDPDescontoProgressivoProduto> {
        auto condicao = cCondicao::E(
            ProdutoEUnidade(EmpresaLogada(), strCodigoProduto, lngCodigoUnidade, bolUnidadeSecundaria,
                            curFatorConversao),
            Fixa("quantidade", bolQtdeAproximada ? Op::MaiorOuIgual : Op::MenorOuIgual, Como::Numero,
                 Filtro(rt::Variant(curQuantidade))));
        // The sort direction has to go with the operator: descending below the quantity and
        // ascending above it put the nearest step first, and one row is all that is used.
        auto rs = Consulta(std::string("SELECT * FROM ") + kProduto + " WHERE " + condicao->Sql() +
                               (bolQtdeAproximada ? " ORDER BY quantidade ASC" : " ORDER BY quantidade DESC"),
                           1);
        if (!rs) return nullptr;
        // An empty object, with Identificador 0, stands for no step;
        // SalvarDescontoProgressivoProduto relies on that to tell it from the null of a failed
        // query.
        auto passo = rs->Eof() ? std::make_shared<cDPDescontoProgressivoProduto>() : PassoDaLinha(*rs);
        rs->Close();
        return passo;
    });
}

// With steps at 100, 200 and 500, a total of 200 gives 100 in the lower search and 200 in the
// upper one. A total of 600 gives 500 below and an empty object above.
std::shared_ptr<cDPDescontoProgressivoValor> cMapDescontoProgressivo::ObtenhaDescontoProgressivoPorTotalDaVenda(
    rt::Currency& curTotalDaVenda, bool& bolBuscarValorInferior) {
    return Protege("cIMapDescontoProgressivo_ObtenhaDescontoProgressivoPorTotalDaVenda",
                   std::shared_ptr<cDPDescontoProgressivoValor>(),
                   [&]() -> std::shared_ptr<cDPDescontoProgressivoValor> {
        // The lower search is strict: a total equal to a step is found only
        // by the upper one.
        auto condicao = cCondicao::E(DaLoja(EmpresaLogada()),
                                     Fixa("valor", bolBuscarValorInferior ? Op::Menor : Op::MaiorOuIgual,
                                          Como::Numero, Filtro(rt::Variant(curTotalDaVenda))));
        // As with quantities, operator and sort direction change together so that the first row is
        // the step closest to the total.
        auto rs = Consulta(std::string("SELECT * FROM ") + kValor + " WHERE " + condicao->Sql() +
                               (bolBuscarValorInferior ? " ORDER BY valor DESC" : " ORDER BY valor ASC"),
                           1);
        if (!rs) return nullptr;
        auto passo = rs->Eof() ? std::make_shared<cDPDescontoProgressivoValor>() : ValorDaLinha(*rs);
        rs->Close();
        return passo;
    });
}

std::shared_ptr<rt::Collection> cMapDescontoProgressivo::ObtenhaProdutosDescontoProgressivo(std::string& strFiltro,
                                                                                            std::string& strCondicao) {
    return Protege("cIMapDescontoProgressivo_ObtenhaProdutosDescontoProgressivo", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        // Quoted here for the bar code filter, which is written as plain SQL; the other filters
        // leave the quoting to the condition builder.
        const std::string valor = cUtlGeral::TextoCitado(strCondicao);
        // The steps are the logged store's, and so is the tie of a product
        // to its suppliers and manufacturers: another store may buy the
        // same product from someone else.
        const std::string loja = std::to_string(EmpresaLogada());
        // Builds an EXISTS test tied to the outer product by PD.codigo. Since it only tests for a
        // link, a product linked several times is not listed again, as it would be with a join.
        const auto LigadoNaLoja = [&](const char* tabela, const std::string& alias, const std::string& coluna,
                                      const std::string& codigo) {
            return cColecaoMetaDados::CondicaoExiste(
                       tabela, alias, {{alias + ".codigo_produto", "PD.codigo"}},
                       cCondicao::E(Fixa(alias + ".empresa", Op::Igual, Como::Numero, loja),
                                    Fixa(alias + "." + coluna, Op::Igual, Como::Numero, codigo)))
                ->Sql();
        };
        std::string filtro;
        // strFiltro has to be one of these captions exactly, accents included. Any other text
        // raises an error, which reaches the caller as a null collection. The alias PD must exist
        // in both halves of the query below, as the filter is used in each.
        if (strFiltro == "Nome") filtro = Fixa("PD.descricao", Op::Contem, Como::TextoMaiusculas, strCondicao)->Sql();
        else if (strFiltro == "Código") filtro = Fixa("PD.subcodigo", Op::Igual, Como::Numero, strCondicao)->Sql();
        else if (strFiltro == "Código Avançado") filtro = Fixa("PD.codigo", Op::Igual, Como::Texto, strCondicao)->Sql();
        else if (strFiltro == "Código de Barras")
            // The store's own bar codes: another store may give the same code
            // to another product.
            filtro = "PD.codigo = (SELECT CB.codigo FROM codigo_barras CB WHERE CB.empresa = " + loja +
                     " AND CB.codigo_barras = " + valor + " LIMIT 1)";
        else if (strFiltro == "Marca") filtro = Fixa("PD.marca", Op::Contem, Como::TextoMaiusculas, strCondicao)->Sql();
        else if (strFiltro == "Código Grupo")
            filtro = Fixa("PD.codigo_grupo", Op::Igual, Como::Texto, strCondicao)->Sql();
        else if (strFiltro == "Código Fornecedor")
            filtro = LigadoNaLoja("fornecedor_produtos", "FP", "codigo_fornecedor", strCondicao);
        else if (strFiltro == "Fabricante")
            filtro = LigadoNaLoja("fabricante_produtos", "FA", "codigo_fabricante", strCondicao);
        else
            rt::Raise(rt::errnum::InvalidProcedureCall, "Campo de pesquisa desconhecido: " + strFiltro);
        // A name or brand with nothing typed is no condition: every active product.
        const std::string onde = " WHERE PD.inativo = 0" + (filtro.empty() ? std::string() : " AND " + filtro);
        // The first half lists products in their main unit with factor 1, the second adds a row
        // per secondary unit linked in the store: a product with two such units gives three rows.
        // UNION ALL takes its column names from the first half, so the ORDER BY and the reads
        // below depend on those aliases. The left join keeps products without a brand.
        const std::string sql =
            "SELECT PD.codigo, PD.subcodigo, PD.descricao, PD.codigo_unidade AS codigounidade, CU.unidade AS unidade, "
            "false AS unidadesecundaria, 1::numeric AS fatorconversao, MC.descricao AS marca FROM produto PD "
            "INNER JOIN cadastro_unidades CU ON CU.codigo = PD.codigo_unidade "
            "LEFT JOIN tb_marca MC ON MC.pk_marca = PD.fk_marca" +
            onde +
            " UNION ALL SELECT PD.codigo, PD.subcodigo, PD.descricao, US.fk_unidade_secundaria, CU.unidade, true, "
            "US.fator_conversao, MC.descricao FROM produto PD "
            // The store's own links of its units: another store's link listed the unit again.
            "INNER JOIN tb_unidadesecundaria_codigobarras RUC ON RUC.fk_produto = PD.codigo AND RUC.fk_empresa = " +
            std::to_string(EmpresaLogada()) +
            " INNER JOIN tb_unidade_secundaria US ON US.pk_codigo = RUC.fk_unidade_secundaria "
            "INNER JOIN cadastro_unidades CU ON CU.codigo = US.fk_unidade_secundaria "
            "LEFT JOIN tb_marca MC ON MC.pk_marca = PD.fk_marca" +
            onde + " ORDER BY subcodigo";
        auto rs = Consulta(sql);
        if (!rs) return nullptr;
        auto colecao = std::make_shared<rt::Collection>();
        // Keys start at "0", as in the other lists, so the result suits ItemNaChave.
        for (int32_t posicao = 0; !rs->Eof(); rs->MoveNext(), ++posicao) {
            auto d = std::make_shared<cDPDescontoProgressivoProduto>();
            auto p = d->DPProduto();
            p->Codigo = campo::Texto(*rs, "codigo");
            p->Descricao = campo::Texto(*rs, "descricao");
            p->DPUnidade()->Codigo = campo::Longo(*rs, "codigounidade");
            p->DPUnidade()->Unidade = campo::Texto(*rs, "unidade");
            // Null for a product without a brand, because of the left join; Marca then keeps its
            // default.
            const rt::Variant marca = (*rs)("marca");
            if (!marca.IsNull()) p->Marca = rt::CStr(marca);
            if (campo::Logico(*rs, "unidadesecundaria")) {
                // In a secondary row the product's own DPUnidade also holds the secondary unit's
                // code, not the main one. Filling the secondary unit here is what makes UnidadeDe
                // treat the item as secondary and use its factor; main unit rows skip this and
                // keep the secondary code at its default.
                d->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo = p->DPUnidade()->Codigo;
                d->DPUnidadeSecundaria()->FatorConversao = campo::Moeda(*rs, "fatorconversao");
            }
            colecao->Add(rt::Variant(rt::ObjectPtr(d)), rt::Variant(std::to_string(posicao)));
        }
        rs->Close();
        return colecao;
    });
}
