#pragma once
// The base of the stock dialogs' tests, over the real parameter, stock
// address, address balance and price-list tables of company 3: stock
// quantities in three places and sale values in two unless a test says
// otherwise, rows written one a call.

#include "../../tests/TelasMovimentoTest.h"

#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>

#include <dlg/ScriptedDialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <memory>
#include <string>

class TelasEstoqueTest : public TelasMovimentoTest {
protected:
    void SetUp() override {
        TelasMovimentoTest::SetUp();
        Db().Exec("DELETE FROM dados_impressora; DELETE FROM tb_endereco_estoque; "
                  "DELETE FROM tb_endereco_estoque_saldo; DELETE FROM tb_preco_produto_lista; "
                  "DELETE FROM tb_lista_precos; DELETE FROM tb_ligacao_listaprecos");
        Parametros();
    }

    // The store's parameters: decimals of stock and sales, the price-list
    // switches and whether stock may go below zero.
    void Parametros(int estoque = 3, int venda = 2, int utilizaLista = 1, int vinculo = 0, bool negativo = false) {
        Db().Exec("DELETE FROM dados_impressora; INSERT INTO dados_impressora (fk_empresa, decimal_custo, "
                  "decimal_estoque, decimal_venda, utiliza_tabela_precos, decimal_lista_preco, estoque_negativo) "
                  "VALUES (3, 4, " + std::to_string(estoque) + ", " + std::to_string(venda) + ", " +
                  std::to_string(utilizaLista) + ", " + std::to_string(vinculo) + ", " + (negativo ? "1" : "0") +
                  ")");
    }
    void Endereco(int codigo, const char* descricao, bool entrada, bool saida) {
        Db().Exec("INSERT INTO tb_endereco_estoque (pk_endereco_estoque, fk_empresa, descricao, permitir_entrada, "
                  "permitir_saida, permitir_outras) VALUES (" + std::to_string(codigo) + ", 3, " +
                  Db().Literal(descricao) + ", " + (entrada ? "true" : "false") + ", " + (saida ? "true" : "false") +
                  ", false)");
    }
    void Saldo(int endereco, const std::string& produto, double quantidade) {
        Db().Exec("INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) "
                  "VALUES (3, " + std::to_string(endereco) + ", " + Db().Literal(produto) + ", " +
                  std::to_string(quantidade) + ")");
    }
    // A price list with the product's retail and wholesale prices; linked
    // to an address when one is given.
    void Lista(int codigo, const char* nome, const std::string& produto, double varejo, double atacado,
               int endereco = 0) {
        Db().Exec("INSERT INTO tb_lista_precos (pk_lista_precos, nom_lista_precos) VALUES (" +
                  std::to_string(codigo) + ", " + Db().Literal(nome) + ") ON CONFLICT DO NOTHING; "
                  "INSERT INTO tb_preco_produto_lista (fk_lista_precos, fk_produto, val_preco_varejo, "
                  "val_preco_atacado) VALUES (" + std::to_string(codigo) + ", " + Db().Literal(produto) + ", " +
                  std::to_string(varejo) + ", " + std::to_string(atacado) + ")");
        if (endereco > 0)
            Db().Exec("INSERT INTO tb_ligacao_listaprecos (fk_listaprecos, fk_endereco_estoque) VALUES (" +
                      std::to_string(codigo) + ", " + std::to_string(endereco) + ")");
    }
    static std::shared_ptr<cDPProduto> Produto(const std::string& codigo, const std::string& descricao,
                                               const std::string& unidade = "UN", uint8_t fracionado = 0) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = codigo;
        p->Descricao = descricao;
        p->DPUnidade()->Unidade = unidade;
        p->Fracionado = fracionado;
        return p;
    }
    // The prompt of the box shown last; "" when none was.
    std::string UltimaCaixa() const { return caixas->Boxes().empty() ? std::string() : caixas->LastBox().prompt; }

    // Every entry of a list, "a|b|c".
    static std::string Entradas(const ui::ComboBox& lista) {
        std::string r;
        for (int i = 0; i < lista.ListCount(); ++i) r += (i ? "|" : "") + lista.List(i);
        return r;
    }
};
