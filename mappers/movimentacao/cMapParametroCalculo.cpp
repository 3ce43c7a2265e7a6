/*
 * Reads and writes the tax-calculation parameters, both the catalog and the marks a movement has
 * on it. The two catalog reads meet in ObtemParamCalculo, which runs kCatalogo and turns the rows
 * into parameter objects in the caller's collection. A movement's read takes its own marks first
 * and falls back to that same catalog path when there are none. A write on a change deletes the
 * movement's marks and then inserts what the movement holds in memory. No transaction is opened
 * here, so a write that fails halfway depends on the caller's transaction to be undone.
 */
#include <mappers/movimentacao/cMapParametroCalculo.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/movimentacao/DoMovimento.h>

#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPParametrosCalculo.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapParametroCalculo, "Jarnel.cMapParametroCalculo");

namespace {

// The catalog with its tax kind; the movement's marks join it in the read
// of a movement.
constexpr const char* kCatalogo =
    "SELECT tb_parametro_calculo.*, tb_tributo.* FROM tb_parametro_calculo INNER JOIN tb_tributo ON "
    "tb_tributo.pk_tributo = tb_parametro_calculo.fk_tributo";

// Joins the two codes as text, not as a sum: tax kind 3 with parameter kind 2 gives "32". Code
// that looks a parameter up in the filled collection has to build its key the same way.
std::string ChaveDoParametro(int32_t tipoTributo, int32_t tipoParametro) {
    return std::to_string(tipoTributo) + std::to_string(tipoParametro);
}

}  // namespace

cMapParametroCalculo::cMapParametroCalculo() : cMapeador("cMapParametroCalculo", Nivel::Proprio) {}

// Removes the movement's marks with a single delete over its rows. A movement that has no marks
// counts as success, so a change can call this without looking first.
bool cMapParametroCalculo::ExcluirRelMovimentacao(const std::shared_ptr<cDPMovimentacao>& DPMovimentacao) {
    return Protege("cIMapParametrosCalculo_ExcluirRelMovimentacao", false, [&] {
        auto& mov = prop::Definido(DPMovimentacao);
        return Gerente().DeleteSintetico("tb_parametro_calculo_movimentacao", movimento::Linhas(mov),
                                         movimento::Empresa(mov), false, false);
    });
}

rt::Variant cMapParametroCalculo::PersisteDadosRelacMovimentacao(std::shared_ptr<cDPMovimentacao>& DPMovimentacao,
                                                                 bool bolAlterar) {
    return rt::Variant(Protege("cIMapParametrosCalculo_PersisteDadosRelacMovimentacao", false, [&] {
        auto& mov = prop::Definido(DPMovimentacao);
        // The old marks must go before the inserts, because the loop below inserts and never
        // updates. If the delete fails, nothing is inserted.
        if (bolAlterar && !ExcluirRelMovimentacao(DPMovimentacao)) return false;
        const int32_t empresa = movimento::Empresa(mov);
        // An empty collection inserts nothing and still succeeds, so a change with no parameters
        // leaves the movement without marks, and its next read brings the catalog defaults.
        for (const auto& elemento : *mov.PararametrosCalculo()) {
            auto parametro = elemento.AsObject<cDPParametrosCalculo>();
            ColunasSql c;
            c.Numero("fk_movimentacao", mov.Identificador)
                .Numero("fk_empresa", empresa)
                .Numero("fk_parametro_calculo", parametro->Identificador)
                .Numero("valor", parametro->Valor);
            // The first insert that fails ends the loop. The marks inserted before it are not
            // taken back here.
            if (!Gerente().InserirRecordset("tb_parametro_calculo_movimentacao", c.Colunas(), c.Valores(), empresa,
                                            false))
                return false;
        }
        return true;
    }));
}

bool cMapParametroCalculo::ObtemDadosParamRelMovimentacao(std::shared_ptr<cDPMovimentacao>& DPMovimentacao) {
    return Protege("cIMapParametrosCalculo_ObtemDadosParamRelMovimentacao", false, [&] {
        auto& mov = prop::Definido(DPMovimentacao);
        // The mark's value is read under the alias valormarcado because tb_parametro_calculo has a
        // valor column too, the default. With the plain name the two could not be told apart.
        auto rs = Consulta(
            "SELECT tb_parametro_calculo.*, tb_tributo.*, PM.valor AS valormarcado FROM "
            "tb_parametro_calculo_movimentacao PM INNER JOIN tb_parametro_calculo ON "
            "tb_parametro_calculo.pk_parametro_calculo = PM.fk_parametro_calculo INNER JOIN tb_tributo ON "
            "tb_tributo.pk_tributo = tb_parametro_calculo.fk_tributo WHERE " +
            movimento::Linhas(mov, "PM.") + " ORDER BY tb_tributo.pk_tributo, tb_parametro_calculo.pk_parametro_calculo");
        if (!rs) return false;
        if (rs->Eof()) {
            // The recordset is closed before the catalog is read. The fixed condition, a key above
            // 0, takes in the catalog's parameters, and their objects go straight into the
            // movement's own collection.
            rs->Close();
            // No marks of its own: the movement starts from the defaults.
            ObtemParamCalculo(*mov.PararametrosCalculo(),
                              cColecaoMetaDados::CondicaoFixa("pk_parametro_calculo", cCondicao::Operador::Maior,
                                                              cCondicao::Comparacao::Numero, "0"));
            return false;
        }
        for (; !rs->Eof(); rs->MoveNext()) {
            auto parametro = std::make_shared<cDPParametrosCalculo>();
            parametro->Identificador = campo::Longo(*rs, "pk_parametro_calculo");
            parametro->DPTributo()->Identificador = campo::Longo(*rs, "fk_tributo");
            parametro->DPTributo()->tipoTributo = static_cast<eTipoTributo>(campo::Longo(*rs, "tipo_tributo"));
            parametro->DPTributo()->TipoValor = static_cast<eTipoValor>(campo::Longo(*rs, "tipo_valor_tributo"));
            parametro->TipoParametroCalculo = static_cast<eTipoParametroCalculo>(campo::Longo(*rs, "tipo_parametro"));
            // The cast keeps eight bits: a stored 1 stays 1, while 256 would read as 0.
            parametro->Valor = static_cast<uint8_t>(campo::Longo(*rs, "valormarcado"));
            mov.AdicioneParametrosCalculo(parametro);
        }
        rs->Close();
        return false;
    });
}

bool cMapParametroCalculo::ObtemDadosParamCalculo(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("cIMapParametrosCalculo_ObtemDadosParamCalculo", false, [&] {
        auto& dto = prop::Definido(dtoTelaConsulta);
        // The condition is built first and kept in a local, so the catalog read below runs on
        // exactly the condition settled here.
        auto condicao = CondicaoDaConsulta(dto, "pk_parametro_calculo");
        return ObtemParamCalculo(*dto.colecao(), condicao);
    });
}

bool cMapParametroCalculo::ObtemParamCalculo(rt::Collection& colecao, const std::shared_ptr<const cCondicao>& condicao) {
    return Protege("ObtemParamCalculo", false, [&] {
        // Several parameters share a tax kind: their key settles the order,
        // else the plan does and the screen's list changes between openings.
        return PreencheColecao(kCatalogo, condicao, "tipo_tributo, pk_parametro_calculo", colecao, [](ado::Recordset& rs, std::string& chave) {
            // Runs once per row: the returned object becomes the collection's item, and chave
            // carries its key back to PreencheColecao.
            auto parametro = std::make_shared<cDPParametrosCalculo>();
            parametro->DPTributo()->Identificador = campo::Longo(rs, "fk_tributo");
            parametro->DPTributo()->tipoTributo = static_cast<eTipoTributo>(campo::Longo(rs, "tipo_tributo"));
            parametro->Identificador = campo::Longo(rs, "pk_parametro_calculo");
            parametro->TipoParametroCalculo = static_cast<eTipoParametroCalculo>(campo::Longo(rs, "tipo_parametro"));
            // This is the catalog's default value, whereas the read of a movement's marks fills
            // the same field from the mark.
            parametro->Valor = static_cast<uint8_t>(campo::Longo(rs, "valor"));
            chave = ChaveDoParametro(campo::Longo(rs, "tipo_tributo"), campo::Longo(rs, "tipo_parametro"));
            return rt::ObjectPtr(parametro);
        });
    });
}
