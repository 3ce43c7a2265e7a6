#pragma once
// Two workstations on one registration that other rows name by its key (a
// product's tax group, a product's line, a seal's authorization): the other
// station's side, as the system runs it, is held open in a transaction on a
// connection of its own and committed a moment later, while this station's
// side runs through the mapper. In both orders the registration is never
// gone while a row still names it:
//
//   - the other station is deleting the registration (its row taken FOR
//     UPDATE, no user found, deleted): this station's save waits for it,
//     finds the registration gone and refuses;
//   - the other station is saving a row that names it (the registration
//     read FOR SHARE, the row stored): this station's delete waits for it,
//     finds the user and refuses with its own message.
//
// An area's test holds a table of ParEmUso and hands each to Confere:
//
//     class CadastrosEmUsoTest : public ParesEmUso<MapeadoresProdutoTest> {};
//     TEST_F(CadastrosEmUsoTest, ...) { for (const ParEmUso& par : Pares()) Confere(par); }

#include <core/testing/OutraEstacao.h>

#include <dlg/Dialogs.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct ParEmUso {
    const char* nome;
    // The rows of both sides before either station acts.
    std::string preparo;
    // The other station's delete of the registration, left uncommitted.
    std::vector<std::string> exclusaoDaOutra;
    // The other station's save of a row that names it, left uncommitted.
    std::vector<std::string> gravacaoDaOutra;
    // This station's save and delete through the mappers, and the answers
    // of the boxes each shows when refused, in order (vbYes to a question,
    // vbOK to a notice).
    std::function<bool()> grava;
    std::vector<int> respostasDaGravacao;
    std::function<bool()> exclui;
    std::vector<int> respostasDaExclusao;
    // The last box of the refused delete and of the refused save ("" when
    // the save refuses without one of its own).
    std::string recusaExclusao;
    std::string recusaGravacao;
    // The rows that name a registration no longer stored (must stay "0"),
    // and the registration's own rows ("1" while it stands).
    std::string orfaos;
    std::string registro;
};

template <class Base>
class ParesEmUso : public Base {
protected:
    bool ComRespostas(const std::vector<int>& respostas, const std::function<bool()>& acao) {
        for (int r : respostas) this->caixas->ExpectMsgBox(r);
        return acao();
    }

    std::string UltimaCaixa() const {
        const auto boxes = this->caixas->Boxes();
        return boxes.empty() ? std::string() : boxes.back().prompt;
    }

    void Confere(const ParEmUso& c) {
        SCOPED_TRACE(c.nome);
        struct Ordem {
            const char* nome;
            const std::vector<std::string>& daOutra;
            const std::vector<int>& respostas;
            const std::function<bool()>& acao;
            const std::string& recusa;
            const char* registro;  // the other's delete went; this station's did not
        };
        const Ordem ordens[] = {
            {"a outra estação exclui, esta grava", c.exclusaoDaOutra, c.respostasDaGravacao, c.grava,
             c.recusaGravacao, "0"},
            {"a outra estação grava, esta exclui", c.gravacaoDaOutra, c.respostasDaExclusao, c.exclui,
             c.recusaExclusao, "1"},
        };
        for (const Ordem& o : ordens) {
            SCOPED_TRACE(o.nome);
            this->Db().Exec(c.preparo);
            this->caixas->Clear();
            EXPECT_FALSE(outra_estacao::ComTransacaoAberta(this->Db().OdbcConnectionString(), o.daOutra,
                                                           [&] { return ComRespostas(o.respostas, o.acao); }));
            if (!o.recusa.empty()) EXPECT_EQ(UltimaCaixa(), o.recusa);
            EXPECT_EQ(this->Linhas(c.registro), o.registro);
            EXPECT_EQ(this->Linhas(c.orfaos), "0");
        }
    }
};
