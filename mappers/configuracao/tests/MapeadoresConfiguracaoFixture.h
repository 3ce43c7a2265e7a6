#pragma once
// The persistence fixture plus the parameters and chart-of-accounts tables
// emptied, the logged-in user set and the registration-replication flag off.

#include <core/tests/PersistenciaFixture.h>

#include <string>
#include <string_view>

class MapeadoresConfiguracaoTest : public PersistenciaTest {
protected:
    void SetUp() override {
        PersistenciaTest::SetUp();
        prps.CompartilharItem("7", int32_t{5});
        prps.CompartilharItem("9", false);
        Db().Exec("DELETE FROM dados_impressora; DELETE FROM niveis_codigo_grupo; DELETE FROM plano_conta; "
                  "DELETE FROM tb_esquema_centro_custo; DELETE FROM cadastro_centro_custo;");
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
