#pragma once
// The persistence fixture plus the company tables emptied, the logged-in
// user set and the registration-replication flag off.

#include <core/tests/PersistenciaFixture.h>

#include <string>
#include <string_view>

class MapeadoresEmpresaTest : public PersistenciaTest {
protected:
    void SetUp() override {
        PersistenciaTest::SetUp();
        prps.CompartilharItem("7", int32_t{5});
        prps.CompartilharItem("9", false);
        Db().Exec("DELETE FROM empresa_adicional; DELETE FROM tb_data_atualizacao; DELETE FROM cadastro_cidades;");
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
