/*
 * Seeds the database before each test, then offers helpers that store movements directly, drive
 * the entry screen as a user would and read back grids and stock. The report display is swapped
 * for a recorder through a class registration that lives from SetUp to TearDown, so a test can
 * inspect the requested slips without printing.
 */
#pragma once
// The base of the own-consumption screens' tests: user 5 "MARTA", the
// consumption products C1 (stock 10), 12 and 123 and the resale product R1,
// the clock at 20 June 2024, and the report display recording the slips
// asked for (movement number, and whether it was the first emission).

#include "EstoqueConsumoTest.h"

#include <screens/movement/estoque/movimento_consumo.h>

#include <domain/estoque/cDPMovimentacaoConsumo.h>
#include <domain/interfaces/cIDisplayRelatorios.h>

#include <rt/Date.h>

#include <utility>
#include <vector>

class RelatoriosConsumo : public cIDisplayRelatorios {
public:
    std::vector<std::pair<int32_t, bool>> impressos;
    rt::Variant ImpressaoConsumo(std::shared_ptr<cDPMovimentacaoConsumo>& mov, bool& bolTipoImpressao) override {
        // A null movement is noted as -1, so the request still leaves a trace.
        impressos.emplace_back(mov ? mov->Identificador : -1, bolTipoImpressao);
        return {};
    }
};

class ConsumoTest : public EstoqueConsumoTest {
protected:
    void SetUp() override {
        // The base runs first because the clock and database used below come from it.
        EstoqueConsumoTest::SetUp();
        telas->StartClock(rt::DateFromParts(2024, 6, 20, 10, 0, 0));
        Db().Exec("DELETE FROM usuario; INSERT INTO usuario (codigo, nome) VALUES (5, 'MARTA'), (7, 'JOAO')");
        Produto("C1", "02", 10, "C");
        Produto("12", "02", 50, "C");
        Produto("123", "02", 50, "C");
        Produto("R1", "02", 50, "R");
        // The factory captures the shared pointer and returns that same recorder on each creation,
        // so what the screen asks for ends up in the object the test reads.
        relatorios = std::make_unique<com::ScopedClassRegistration>(
            "Gastiq.cDisplaydeRelatorios", [r = impressao] { return rt::ObjectPtr(r); });
    }
    void TearDown() override {
        relatorios.reset();
        EstoqueConsumoTest::TearDown();
    }

    // A stored movement of company 3 with its items ("('C1', 2), ...").
    void Movimento(int chave, const std::string& dia, int usuario, const std::string& obs, const std::string& itens) {
        Db().Exec("INSERT INTO tb_movimentacao_consumo (pk_movimentacaoconsumo, fk_empresa, fk_usuario, data_emissao, "
                  "observacao) VALUES (" + std::to_string(chave) + ", 3, " + std::to_string(usuario) + ", '" + dia +
                  "', " + Db().Literal(obs) + ")");
        // Item keys are ten times the movement's key plus the row number: movement 2 starts at 21.
        // An eleventh item of movement 1 would also get 21, so keep to ten items. Empty text
        // stores the header alone, as VALUES needs at least one row.
        if (!itens.empty())
            Db().Exec("INSERT INTO tb_item_movimentacaoconsumo (pk_item, fk_movimentacaoconsumo, fk_produto, "
                      "quantidade) SELECT " + std::to_string(chave * 10) + " + row_number() OVER (), " +
                      std::to_string(chave) + ", p, q FROM (VALUES " + itens + ") v(p, q)");
    }
    double EstoqueDe(const std::string& codigo) {
        return std::stod(Linhas("SELECT quantidade FROM estoque WHERE empresa = 3 AND codigo_do_produto = " +
                                Db().Literal(codigo)));
    }

    // Zero opens a new entry; another value opens that movement for viewing. Mode and identifier
    // are set before Show so that they are in place when the form loads.
    std::shared_ptr<movimento_consumo> AbreEntrada(int32_t visto = 0) {
        auto t = ui::New<movimento_consumo>();
        t->bolInserir = visto == 0;
        if (visto != 0) t->txt_identificador.SetText(std::to_string(visto));
        t->DPMovimentacaoConsumo()->Identificador = visto;
        t->Show(ui::Modality::Modeless);
        return t;
    }
    static void Escreve(ui::TextBox& caixa, const std::string& texto) {
        ui::user::Focus(caixa);
        // Cleared first so the typed text replaces the old content; an empty text leaves the box
        // blank.
        caixa.SetText("");
        if (!texto.empty()) ui::user::Type(caixa, texto);
    }
    static void Data(movimento_consumo& t, const std::string& digitos) {
        ui::user::Focus(t.msk_dataEmissao);
        t.msk_dataEmissao.SetText("");
        if (!digitos.empty()) ui::user::Type(t.msk_dataEmissao, digitos);
    }
    // The product found by its code and launched with that quantity.
    void Lanca(movimento_consumo& t, const std::string& codigo, const std::string& quantidade) {
        Escreve(t.txt_codigoProduto, codigo);
        ui::user::Keystroke(t, ui::vbKeyReturn);
        Escreve(t.txt_quantidade, quantidade);
        ui::user::Click(t.cmd_lancar);
    }
    // Each data row ends in "|", so a grid without data rows gives an empty string.
    static std::string Codigos(const ui::Grid& g) {
        std::string r;
        for (int l = g.RowBase(); l < g.RowBase() + g.Rows(); ++l)
            if (g.IsDataRow(l)) r += g.CellText(l, "Codigo") + "=" + g.CellText(l, "Quantidade") + "|";
        return r;
    }

    std::shared_ptr<RelatoriosConsumo> impressao = std::make_shared<RelatoriosConsumo>();
    std::unique_ptr<com::ScopedClassRegistration> relatorios;
};
