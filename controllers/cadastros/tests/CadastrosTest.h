#pragma once
// The base of the registration controllers' tests: the mapper fixture
// (real database, boxes scripted, user 5, company 3), the replication gate
// open, and the texts of the boxes shown so far.

#include <mappers/testing/MapeadoresTest.h>

#include <dlg/Dialogs.h>

#include <string>

class CadastrosTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM replicacao_libera_cadastro");
    }

    void Bloqueia(const std::string& nome) {
        Db().Exec("INSERT INTO replicacao_libera_cadastro (nome) VALUES (" + testsupport::TestDatabase::Literal(nome) + ")");
    }

    // Every box shown since the last Clear as "text (icon)", joined by " | ".
    std::string Caixas() const {
        std::string r;
        for (const auto& b : caixas->Boxes()) {
            if (!r.empty()) r += " | ";
            r += b.prompt;
            if (b.kind == dlg::ScriptedDialogs::Kind::Message) r += " (" + std::to_string(b.Icon()) + ")";
        }
        return r;
    }
    // Scripts the answer of the next question or notice.
    void Responde(int resposta) { caixas->ExpectMsgBox(resposta); }
};
