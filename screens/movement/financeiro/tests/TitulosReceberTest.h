#pragma once
// The receivable titles of the species transfer and its picker: on carrier
// 1 "Cofre", entered today (31/01/2024), T1 10,00 and T2 20,50 in cash and
// T3 5,25 by cheque; T4 1.234,56 in cash, entered on 10/01/2024 and due
// today; T5 on carrier 2.

#include "TelasCaixaTest.h"

#include <screens/movement/financeiro/frm_consulta_contas_receber.h>

#include <ui/Keys.h>

#include <functional>
#include <string>

class TitulosReceberTest : public TelasCaixaTest {
protected:
    void SetUp() override {
        TelasCaixaTest::SetUp();
        Db().Exec("INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (1, '01-DINHEIRO', 1), "
                  "(2, '02-CHEQUE', 7)");
        Titulo(1, "T1", "10.00", 1, "2024-01-31", "2024-02-20");
        Titulo(2, "T2", "20.50", 1, "2024-01-31", "2024-02-20");
        Titulo(3, "T3", "5.25", 1, "2024-01-31", "2024-02-20", 2);
        Titulo(4, "T4", "1234.56", 1, "2024-01-10", "2024-01-31");
        Titulo(5, "T5", "99.00", 2, "2024-01-31", "2024-02-20");
        SemNulos();
    }

    void Titulo(int numero, const char* duplicata, const char* saldo, int portador, const char* entrada,
                const char* vencimento, int tipo = 1) {
        const std::string n = std::to_string(numero);
        Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, numero_da_duplicata, "
                  "codigo_do_cliente, nome_do_cliente, tipo_de_documento, nome_do_documento, data_de_entrada, "
                  "data_do_vencimento, valor_do_vencimento, saldo, codigo_portador, nome_portador) VALUES (3, " +
                  n + ", '" + duplicata + "', 41, 'Maria', " + std::to_string(tipo) + ", '" +
                  (tipo == 2 ? "02-CHEQUE" : "01-DINHEIRO") + "', '" + entrada + "', '" + vencimento + "', " +
                  saldo + ", " + saldo + ", " + std::to_string(portador) + ", '" +
                  (portador == 1 ? "Cofre" : "Banco") + "')");
    }

    using Picker = frm_consulta_contas_receber;
    // The picker's next showing runs the user's steps.
    void NoPicker(std::function<void(Picker&)> usuario) {
        telas->ExpectModal<Picker>("frm_consulta_contas_receber", std::move(usuario));
    }
    // Searches the default period, ticks every title and confirms.
    static void EscolheTodos(Picker& p) {
        ui::user::PressKey(p, ui::vbKeyF1);
        ui::user::Click(p.ubSelecionarTodos);
        ui::user::PressKey(p, ui::vbKeyF2);
    }
};
