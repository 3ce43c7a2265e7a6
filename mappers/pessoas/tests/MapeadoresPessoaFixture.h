#pragma once
// The persistence fixture plus the person registrations and cities emptied,
// the logged-in user set and the registration-replication flag off.

#include <core/tests/PersistenciaFixture.h>

#include <rt/Collection.h>

#include <string>
#include <string_view>

class MapeadoresPessoaTest : public PersistenciaTest {
protected:
    void SetUp() override {
        PersistenciaTest::SetUp();
        prps.CompartilharItem("7", int32_t{5});
        prps.CompartilharItem("9", false);
        Db().Exec("DELETE FROM funcionario; DELETE FROM fornecedor; DELETE FROM transportadora; "
                  "DELETE FROM cadastro_fabricante; DELETE FROM cadastro_cidades;");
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
    // The codes of the objects of a collection in order, "1,2,5", each
    // checked to be stored under its code's text.
    template <class T>
    static std::string Codigos(const std::shared_ptr<rt::Collection>& colecao) {
        std::string r;
        for (int32_t i = 1; i <= colecao->Count(); ++i) {
            auto objeto = colecao->ItemAs<T>(rt::Variant(i));
            const std::string codigo = std::to_string(objeto->Codigo);
            if (colecao->ItemAs<T>(rt::Variant(codigo)) != objeto) return "<chave errada " + codigo + ">";
            if (!r.empty()) r += ",";
            r += codigo;
        }
        return r;
    }
};
