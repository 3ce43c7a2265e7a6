#pragma once
// The persistence fixture plus the product registrations emptied, the
// logged-in user set and the registration-replication flag off.

#include <core/tests/PersistenciaFixture.h>

class MapeadoresProdutoTest : public PersistenciaTest {
protected:
    void SetUp() override {
        PersistenciaTest::SetUp();
        prps.CompartilharItem("7", int32_t{5});
        prps.CompartilharItem("9", false);
        Db().Exec("DELETE FROM tb_marca; DELETE FROM tb_rel_cadlinha_produto; DELETE FROM tb_cad_linha_produto; "
                  "DELETE FROM grupo;");
    }

    int16_t Nivel() const { return pilha->Profundidade(); }
    std::string Linhas(std::string_view sql) {
        std::string r;
        for (auto& linha : Db().Query(sql)) {
            if (!r.empty()) r += "|";
            for (size_t i = 0; i < linha.size(); ++i) r += (i ? "," : "") + linha[i].value_or("<NULL>");
        }
        return r;
    }
};
