// The frame's row walks on the real database: a row that fails in the walk
// (a key taken twice, a fill that raises) leaves the mapper's recordset
// closed, so the same mapper's next read opens it again.
#include <mappers/testing/MapeadoresTest.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/cMapeador.h>

#include <core/cColecaoMetaDados.h>

#include <ado/Recordset.h>
#include <rt/Collection.h>
#include <rt/Error.h>

#include <functional>
#include <string>

namespace {

// Makes three row walks fail partway and then asks the same mapper for a fresh read, which must
// bring all three rows. MapeadorDePasseio only opens the frame's walking members to the test; a
// table of cases pairs each walk with the error number it has to raise. The loop runs the failing
// lambda, compares the number and reads again through PreencheColecao, this time with a distinct
// key for each row.
class MapeadorDePasseio : public cMapeador {
public:
    MapeadorDePasseio() : cMapeador("LinhasDoMapeadorTest", Nivel::Proprio) {}
    using cMapeador::BuscaPorCriterio;
    using cMapeador::ColecaoPorPosicao;
    using cMapeador::Consulta;
    using cMapeador::PercorreLinhas;
    using cMapeador::PreencheColecao;
};

constexpr const char* kLinhas = "SELECT n FROM generate_series(1, 3) AS g(n)";

struct LinhaDoPasseio : rt::Object {
    int32_t n = 0;
};

rt::ObjectPtr FazLinha(ado::Recordset& rs) {
    auto l = std::make_shared<LinhaDoPasseio>();
    l->n = campo::Longo(rs, "n");
    return l;
}

using LinhasDoMapeadorTest = MapeadoresTest;

TEST_F(LinhasDoMapeadorTest, AWalkThatFailsOnARowLeavesTheNextReadFree) {
    struct Caso {
        const char* passeio;
        int32_t erro;
        std::function<void(MapeadorDePasseio&)> falha;
    };
    const Caso casos[] = {
        {"PreencheColecao", rt::errnum::KeyAlreadyAssociated,
         [](MapeadorDePasseio& m) {
             rt::Collection colecao;
             // Row 1 takes the key and row 2 asks for it again, so the walk stops with one object
             // already stored.
             m.PreencheColecao(kLinhas, nullptr, "n", colecao, [](ado::Recordset& rs, std::string& chave) {
                 chave = "mesma";  // two rows under one key
                 return FazLinha(rs);
             });
         }},
        {"PercorreLinhas", rt::errnum::Overflow,
         [](MapeadorDePasseio& m) {
             m.PercorreLinhas(kLinhas, nullptr, "n", [](ado::Recordset& rs, int32_t) {
                 if (campo::Longo(rs, "n") == 2) rt::Raise(rt::errnum::Overflow, "falhou");
                 return true;
             });
         }},
        {"ColecaoPorPosicao", rt::errnum::Overflow,
         [](MapeadorDePasseio& m) {
             auto rs = m.Consulta(kLinhas);
             // A failed ASSERT leaves only this lambda, so the loop goes on to its ADD_FAILURE.
             ASSERT_TRUE(rs);
             MapeadorDePasseio::ColecaoPorPosicao(*rs, [](ado::Recordset& linha) -> rt::ObjectPtr {
                 if (campo::Longo(linha, "n") == 3) rt::Raise(rt::errnum::Overflow, "falhou");
                 return FazLinha(linha);
             });
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.passeio);
        // A mapper of its own for each case, shared by the failing walk and the read after it:
        // that sharing is what is tested.
        MapeadorDePasseio mapa;
        try {
            c.falha(mapa);
            ADD_FAILURE() << "the walk should have raised";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.Number(), c.erro);
        }
        rt::Collection colecao;
        EXPECT_TRUE(mapa.PreencheColecao(kLinhas, nullptr, "n", colecao, [](ado::Recordset& rs, std::string& chave) {
            chave = std::to_string(campo::Longo(rs, "n"));
            return FazLinha(rs);
        }));
        EXPECT_EQ(colecao.Count(), 3);
        // Neither the failure nor the second read may leave an entry in caixas; the Clear keeps
        // one case's leftovers from failing the next.
        EXPECT_TRUE(caixas->Boxes().empty());
        caixas->Clear();
    }
}

}  // namespace
