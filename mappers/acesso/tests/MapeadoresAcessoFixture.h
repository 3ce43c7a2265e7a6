#pragma once
// The persistence fixture plus the users' rights and the gate emptied, the
// logged-in user 5 and the registration-replication flag off.

#include <core/tests/PersistenciaFixture.h>

#include <string>
#include <string_view>

class MapeadoresAcessoTest : public PersistenciaTest {
protected:
    void SetUp() override {
        PersistenciaTest::SetUp();
        prps.CompartilharItem("7", int32_t{5});
        prps.CompartilharItem("9", false);
        Db().Exec("DELETE FROM menu; DELETE FROM replicacao_libera_cadastro; DELETE FROM tb_informacoes_senha_externa;");
    }

    std::string Linhas(std::string_view sql) {
        std::string r;
        for (auto& linha : Db().Query(sql)) {
            if (!r.empty()) r += "|";
            for (size_t i = 0; i < linha.size(); ++i) r += (i ? "," : "") + linha[i].value_or("<NULL>");
        }
        return r;
    }
};
