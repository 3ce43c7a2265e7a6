/*
 * Builds consumption movements in memory and runs the slip layout on them directly, with no screen
 * or preview window. A test passes its items to Movimento, hands the result to Imprime and reads
 * single controls of the first page with Texto.
 */
#pragma once
// The base of the own-consumption slip tests: the report library's fixture,
// the clock at 16/12/2026 09:30 and movements built by hand, so every value
// on the page is worked out in the test.

#include <reports/tests/RelatoriosTest.h>

#include <reports/estoque/ar_impressaoConsumo.h>

#include <domain/estoque/cDPItemMovimentacaoConsumo.h>
#include <domain/estoque/cDPMovimentacaoConsumo.h>

#include <report/Document.h>
#include <rt/Currency.h>
#include <rt/Date.h>

#include <memory>
#include <string>
#include <vector>

class ConsumoTest : public RelatoriosTest {
protected:
    struct Item {
        const char* codigo;
        const char* descricao;
        const char* unidade;
        const char* quantidade;
    };
    // The header values are the same for each movement; just the number and the items vary. The
    // issue date, 5 March 2025, differs from the clock's day, so the two cannot be confused on the
    // page.
    static std::shared_ptr<cDPMovimentacaoConsumo> Movimento(int32_t numero, const std::vector<Item>& itens) {
        auto m = std::make_shared<cDPMovimentacaoConsumo>();
        m->Identificador = numero;
        m->DataEmissao = rt::DateSerial(2025, 3, 5);
        m->Observacao = "USO NA LIMPEZA DA LOJA";
        m->DPUsuario()->Nome = "MARIA ESTOQUISTA";
        int chave = 0;
        for (const Item& i : itens) {
            auto linha = std::make_shared<cDPItemMovimentacaoConsumo>();
            linha->DPProduto()->Codigo = i.codigo;
            linha->DPProduto()->Descricao = i.descricao;
            linha->DPProduto()->DPUnidade()->Unidade = i.unidade;
            // Parsing from text keeps a decimal quantity from passing through a binary float.
            linha->Quantidade = rt::Currency::Parse(i.quantidade);
            // Keys are the texts "1", "2" and so on, in item order.
            m->ItemMovimentacaoConsumo()->Add(rt::Variant(rt::ObjectPtr(linha)), rt::Variant(std::to_string(++chave)));
        }
        return m;
    }
    static rpt::Document Imprime(const std::shared_ptr<cDPMovimentacaoConsumo>& mov, bool primeira) {
        auto layout = rpt::New<ar_impressaoConsumo>();
        layout->DPMovConsumo = mov;
        layout->bolTipoImpressao = primeira;
        return rpt::Run(*layout);
    }
    // The marker "<nada>" separates a control that did not print from one that printed an empty
    // text.
    static std::string Texto(const rpt::Document& doc, const char* controle) {
        const auto t = doc.Page(0).Texts(controle);
        return t.empty() ? std::string("<nada>") : t.front();
    }

    // An OLE date counts whole days and holds the time as a fraction, so adding 9:30 (570 of 1440
    // minutes, about 0.396) gives that day at 09:30.
    rt::ScopedClock relogio{rt::Date(rt::DateSerial(2026, 12, 16).ToOle() + rt::TimeSerial(9, 30, 0).ToOle())};
};
