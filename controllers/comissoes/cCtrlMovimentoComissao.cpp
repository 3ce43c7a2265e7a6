/*
 * Computes how a commission is split among participants and stores, reads and deletes commission
 * movements. The two Gerar methods gather participants with their percentages, from the definition
 * or from an existing movement, and Reparte turns them into share objects without storing
 * anything. SalvarMovimentoComissaoCompleto then writes the movement and its shares together, the
 * movement first because the shares need its key. The other methods mostly pass one call to a new
 * mapper, and they differ in whether an absent result comes back as null or as an empty object or
 * collection.
 */
#include <controllers/comissoes/cCtrlMovimentoComissao.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <controllers/comum/UnidadeControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/comissao/cDPComissaoDefinicao.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/comissao/cDPMovimentoComissao.h>
#include <domain/comissao/cDPMovimentoComissaoParticipante.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/interfaces/cIMapComissaoParticipantes.h>
#include <domain/interfaces/cIMapMovimentoComissao.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <com/Registry.h>
#include <rt/Currency.h>

#include <string>
#include <utility>
#include <vector>

// Hosts create the controller by this ProgID, so the text has to stay in step with them.
COM_REGISTER_CLASS(cCtrlMovimentoComissao, "Mirtox.cCtrlMovimentoComissao");

namespace {

// The screens show this in a message box, where CR LF is the line break.
constexpr const char* kComissaoNaoLancada =
    "Houve um problema ao gerar a comissão dos participantes, \r\na comissão não será lançada!";

// Lets callers loop over the result without a null test; an existing collection is passed on as
// the same object, not copied.
std::shared_ptr<rt::Collection> OuVazia(std::shared_ptr<rt::Collection> c) {
    return c ? c : std::make_shared<rt::Collection>();
}

// One participant's part of the commission: the product in currency, then
// divided by 100 in double and back to currency (four decimals, half to
// even); never rounded to cents.
rt::Currency Parte(rt::Currency comissao, rt::Currency percentual) {
    // For 10.01 at 33.33 percent the product is 333.6333, and a hundredth of it, 3.336333, becomes
    // 3.3363.
    return rt::Currency::FromDouble((comissao * percentual).ToDouble() / 100.0);
}

// The shares of one commission, numbered "1", "2", ... in order, their
// values as ValoresDasPartes gives them.
std::shared_ptr<rt::Collection> Reparte(
    rt::Currency comissao, const std::vector<std::pair<std::shared_ptr<cDPComissaoParticipante>, rt::Currency>>& linhas) {
    // Percentages are copied in the order of linhas, so that valores[i] below belongs to the
    // participant of linhas[i].
    std::vector<rt::Currency> percentuais;
    for (const auto& linha : linhas) percentuais.push_back(linha.second);
    const auto valores = comissao_participantes::ValoresDasPartes(comissao, percentuais);
    auto colecao = std::make_shared<rt::Collection>();
    for (size_t i = 0; i < linhas.size(); ++i) {
        auto parte = std::make_shared<cDPMovimentoComissaoParticipante>();
        // Key 0 marks a share not stored yet. This matters for returns, whose lines come from
        // shares that may already have a key: the new share must not take it over.
        parte->Identificador = 0;
        parte->Participante(linhas[i].first);
        parte->PercentualParticipacao = linhas[i].second;
        parte->ValorComissaoParticipante = valores[i];
        // Items are keyed by text starting at "1", while the vector index starts at 0.
        colecao->Add(rt::Variant(rt::ObjectPtr(parte)), rt::Variant(std::to_string(i + 1)));
    }
    return colecao;
}

}  // namespace

namespace comissao_participantes {

// A split that covers less than the whole is paid share by share as computed.
std::vector<rt::Currency> ValoresDasPartes(rt::Currency comissao, const std::vector<rt::Currency>& percentuais) {
    // Both sums start at zero. With no percentages the loop does not run and the result is an
    // empty vector.
    rt::Currency totalPercentual, distribuido;
    for (const rt::Currency& p : percentuais) totalPercentual += p;
    // Currency holds fixed decimals, so exact equality is meaningful here. Three times 33.33 makes
    // 99.99 and is not whole, while 33.3333, 33.3333 and 33.3334 make exactly 100.
    const bool inteira = totalPercentual == rt::Currency(100);
    std::vector<rt::Currency> valores;
    for (size_t i = 0; i < percentuais.size(); ++i) {
        // In a whole split the last share takes what is left, so the shares add up to the
        // commission. For 10.00 at 33.3333, 33.3333 and 33.3334 the first two are 3.3333 and the
        // last is 3.3334; computed like the others it would be 3.3333 and 0.0001 would be lost.
        // The order of the lines therefore decides who receives the difference.
        valores.push_back(inteira && i + 1 == percentuais.size() ? comissao - distribuido
                                                                 : Parte(comissao, percentuais[i]));
        // Adds the rounded value, not the exact one, since the last share has to make up for the
        // rounding of those before it.
        distribuido += valores.back();
    }
    return valores;
}

// A key above 0 is passed as text to the shared choice routine; 0 or below becomes empty text,
// meaning that no key was given.
std::shared_ptr<cDPRetornoConsulta> EscolhaParticipante(int32_t lngIdPart) {
    return chamadas_controlador::EscolhaCadastro<cDPComissaoParticipante>(
        eConsultaCadastro::ConsultaCadastroComissaoParticipante, lngIdPart > 0 ? std::to_string(lngIdPart) : "",
        "Identificador", false, [](const cDPComissaoParticipante& p) {
            // The pair is the key as text and the name, in that order.
            return std::pair{std::to_string(p.Identificador), p.NomeParticipante};
        });
}

// Also serves cCtrlCadastroComissao::ConsultarGrupoParticipante, so a change here reaches both
// controllers.
std::shared_ptr<cDPRetornoConsulta> EscolhaGrupoParticipante(int32_t lngIdGrupoPart) {
    return chamadas_controlador::EscolhaCadastro<cDPComissaoGrupoParticipante>(
        eConsultaCadastro::ConsultaCadastroComissaoGrupoParticipante,
        lngIdGrupoPart > 0 ? std::to_string(lngIdGrupoPart) : "", "Identificador", false,
        [](const cDPComissaoGrupoParticipante& g) {
            return std::pair{std::to_string(g.Identificador), g.NomeGrupoParticipante};
        });
}

}  // namespace comissao_participantes

// Stores the movement alone: shares in its collection are not written, and the key in the result
// is not copied back to the object. Use SalvarMovimentoComissaoCompleto for both.
std::shared_ptr<cDPRetorno> cCtrlMovimentoComissao::SalvarMovimentoComissao(
    std::shared_ptr<cDPMovimentoComissao>& DPMovCom) {
    return ProtegeChamada(Origem("SalvarMovimentoComissao"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = cCrdMovimento().CrieMapMovimentoComissao();
        return mapa ? mapa->SalvarMovimentoComissao(DPMovCom) : nullptr;
    });
}

// Outcomes a caller must tell apart: a null result, a result with Resultado false and a message,
// and a successful one. Only after success do the objects keep the keys assigned during the save.
std::shared_ptr<cDPRetorno> cCtrlMovimentoComissao::SalvarMovimentoComissaoCompleto(
    std::shared_ptr<cDPMovimentoComissao>& DPMovCom) {
    return ProtegeChamada(Origem("SalvarMovimentoComissaoCompleto"), std::shared_ptr<cDPRetorno>(), [&] {
        // Checked before a mapper is made or a key touched, so a movement without a group leaves
        // both the database and the objects as they were.
        if (DPMovCom->GrupoParticipante()->Identificador == 0) {
            cErros().Alerta("Grupo de participantes inválido!", 48);
            // The user has already seen the alert about the group; the result carries the general
            // text that the commission will not be posted.
            auto recusa = std::make_shared<cDPRetorno>();
            recusa->Resultado = false;
            recusa->Mensagem = kComissaoNaoLancada;
            return recusa;
        }
        auto mapa = cCrdMovimento().CrieMapMovimentoComissao();
        // Typed in full because a lambda without a declared return type needs the same type in
        // each return; a bare nullptr would not compile beside recusa.
        if (!mapa) return std::shared_ptr<cDPRetorno>();
        // The movement and its shares are one unit: a share that fails
        // leaves no commission without its split, and the objects keep the
        // keys they had, so that saving again inserts them once.
        unidade_controlador::ChavesGuardadas chaves;
        // Keys must be recorded before the unit starts, because the key of the movement is
        // overwritten inside it.
        chaves.Guarda(DPMovCom->Identificador);
        // This one collection is used both for recording keys and for saving, so the shares
        // restored after a failure are those that were sent.
        auto partes = DPMovCom->ColecaoComissaoParticipante();
        for (const rt::Variant& v : *partes)
            if (auto parte = v.AsObject<cDPMovimentoComissaoParticipante>()) chaves.Guarda(parte->Identificador);
        // Declared outside the unit so that the mapper's last answer, and with it the reason for a
        // refusal, is still at hand after the unit has ended.
        std::shared_ptr<cDPRetorno> r;
        bool gravou = false;
        try {
            gravou = unidade_controlador::EmUnidade([&] {
                r = mapa->SalvarMovimentoComissao(DPMovCom);
                // Returning false ends the unit as failed. A null answer counts as failure just
                // like a refusal, and the shares are not attempted.
                if (!r || !r->Resultado) return false;
                // Has to come before the shares are saved, as they are stored under this key.
                DPMovCom->Identificador = r->CodigoRegistro;
                // A movement without shares is complete with its own row, and r keeps the answer
                // of that save.
                if (partes->Count() == 0) return true;
                // The mapper gets a local copy, so the movement's own key is not exposed to the
                // call.
                int32_t id = DPMovCom->Identificador;
                // Overwrites the first answer: after success with shares, the caller receives the
                // result of the share save, not that of the movement.
                r = mapa->SalvarMovimentoComissaoParticipante(partes, id);
                return r && r->Resultado;
            });
        } catch (...) {
            // An exception would skip the restore further down, so the keys are put back here and
            // the exception goes on to ProtegeChamada.
            chaves.Devolve();
            throw;
        }
        if (gravou) return r;
        // Without this the movement would keep a key whose row was not kept, and a second save
        // would take it for a stored one.
        chaves.Devolve();
        if (!r) return r;
        // The mapper's own message wins; the general text fills in only where there is none.
        if (r->Mensagem.empty())
            r->Mensagem = kComissaoNaoLancada;
        return r;
    });
}

// For shares of a movement that already has a key, given in lngIdMovCom. Unlike the complete save,
// it opens no unit and restores no keys after a failure.
std::shared_ptr<cDPRetorno> cCtrlMovimentoComissao::SalvarMovimentoComissaoParticipante(
    std::shared_ptr<rt::Collection>& Colecao, int32_t& lngIdMovCom) {
    return ProtegeChamada(Origem("SalvarMovimentoComissaoParticipante"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = cCrdMovimento().CrieMapMovimentoComissao();
        return mapa ? mapa->SalvarMovimentoComissaoParticipante(Colecao, lngIdMovCom) : nullptr;
    });
}

// Builds the split of a sale from the current definition of the differentiated commission. The
// shares are returned only: they are neither added to DPMovCom nor stored, so the caller has to do
// both.
std::shared_ptr<rt::Collection> cCtrlMovimentoComissao::GerarMovimentoComissaoDosParticipantes(
    std::shared_ptr<cDPMovimentoComissao>& DPMovCom, int32_t& lngIdComDif) {
    return ProtegeChamada(Origem("GerarMovimentoComissaoDosParticipantes"), std::shared_ptr<rt::Collection>(), [&] {
        // The inner call is protected on its own and could still hand back null, hence the second
        // OuVazia; an empty definition gives an empty collection of shares.
        auto definicao = OuVazia(ObterDefinicaoPelaComissaoDiferenciada(lngIdComDif));
        std::vector<std::pair<std::shared_ptr<cDPComissaoParticipante>, rt::Currency>> linhas;
        for (const rt::Variant& v : *definicao) {
            auto linha = v.AsObject<cDPComissaoDefinicao>();
            linhas.emplace_back(linha->DPParticipante(), linha->PercentualParticipacao);
        }
        return Reparte(DPMovCom->ValorComissao, linhas);
    });
}

// Splits by the participants and percentages recorded in the movement's own shares instead of
// reading the definition, so a definition changed since the sale does not alter who gives back how
// much. The amount is the ValorComissao the movement holds at the time of the call.
std::shared_ptr<rt::Collection> cCtrlMovimentoComissao::GerarMovimentoComissaoDosParticipantesDevolucao(
    std::shared_ptr<cDPMovimentoComissao>& DPMovCom) {
    return ProtegeChamada(Origem("GerarMovimentoComissaoDosParticipantesDevolucao"), std::shared_ptr<rt::Collection>(),
                          [&] {
                              std::vector<std::pair<std::shared_ptr<cDPComissaoParticipante>, rt::Currency>> linhas;
                              for (const rt::Variant& v : *DPMovCom->ColecaoComissaoParticipante()) {
                                  auto venda = v.AsObject<cDPMovimentoComissaoParticipante>();
                                  linhas.emplace_back(venda->Participante(), venda->PercentualParticipacao);
                              }
                              // The rule for the last share applies here too: with the same
                              // amount, order and percentages a return gives the same values as
                              // the sale.
                              return Reparte(DPMovCom->ValorComissao, linhas);
                          });
}

std::shared_ptr<cDPComissaoGrupoParticipante> cCtrlMovimentoComissao::ObterCadastroComissaoGrupoParticipantePeloVendedor(
    int32_t& lngIdentificador) {
    return ProtegeChamada(
        Origem("ObterCadastroComissaoGrupoParticipantePeloVendedor"), std::shared_ptr<cDPComissaoGrupoParticipante>(),
        [&] {
            auto mapa = cCrdCadastros().CrieMapComissaoParticipantes();
            // True makes the mapper look for the group by the seller, so lngIdentificador is a
            // seller's key here and not a group's.
            bool peloVendedor = true;
            auto grupo = mapa ? chamadas_controlador::Primeiro<cDPComissaoGrupoParticipante>(
                                    mapa->ObterCadastroComissaoGrupoParticipante(lngIdentificador, peloVendedor))
                              : nullptr;
            // A seller without a group gives an empty object whose key fails the group check of
            // SalvarMovimentoComissaoCompleto.
            return grupo ? grupo : std::make_shared<cDPComissaoGrupoParticipante>();
        });
}

// Key 0 opens no lookup here, unlike the search in cCtrlCadastroComissao; the value goes to the
// mapper as given.
std::shared_ptr<rt::Collection> cCtrlMovimentoComissao::ObterCadastroComissaoDefinicao(int32_t& lngIdentificador) {
    return ProtegeChamada(Origem("ObterCadastroComissaoDefinicao"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = cCrdCadastros().CrieMapComissaoParticipantes();
        return OuVazia(mapa ? mapa->ObterCadastroComissaoDefinicao(lngIdentificador) : nullptr);
    });
}

// Source of the lines for GerarMovimentoComissaoDosParticipantes and for the method of the same
// name in cCtrlCadastroComissao; both rely on a missing list arriving empty.
std::shared_ptr<rt::Collection> cCtrlMovimentoComissao::ObterDefinicaoPelaComissaoDiferenciada(
    int32_t& lngIdentificador) {
    return ProtegeChamada(Origem("ObterDefinicaoPelaComissaoDiferenciada"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = cCrdCadastros().CrieMapComissaoParticipantes();
        return OuVazia(mapa ? mapa->ObterDefinicaoPelaComissaoDiferenciada(lngIdentificador) : nullptr);
    });
}

std::shared_ptr<rt::Collection> cCtrlMovimentoComissao::ObterMovimentoComissaoVendas(
    std::shared_ptr<rt::Collection>& colFiltros) {
    return ProtegeChamada(Origem("ObterMovimentoComissaoVendas"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = cCrdMovimento().CrieMapMovimentoComissao();
        // The mapper's answer is passed on unchanged, so unlike the definition reads this can be
        // null and has to be tested.
        return mapa ? mapa->ObterComissaoVendas(colFiltros) : nullptr;
    });
}

std::shared_ptr<cDPMovimentoComissao> cCtrlMovimentoComissao::ObterDPMovimentoComissaoVendas(int32_t& lngIdVenda) {
    return ProtegeChamada(Origem("ObterDPMovimentoComissaoVendas"), std::shared_ptr<cDPMovimentoComissao>(), [&] {
        auto mapa = cCrdMovimento().CrieMapMovimentoComissao();
        // Null is not replaced by an empty movement, so the caller can tell a missing one from one
        // with zero values.
        return mapa ? mapa->ObterDPMovComissaoVendas(lngIdVenda) : nullptr;
    });
}

// Takes the key of a single share; the method after it takes the sale's key instead. Both are
// int32_t, so the compiler will not notice a mix-up.
std::shared_ptr<cDPRetorno> cCtrlMovimentoComissao::ExcluirMovimentoComissaoParticipante(int32_t& lngIdMovComPart) {
    return ProtegeChamada(Origem("ExcluirMovimentoComissaoParticipante"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = cCrdMovimento().CrieMapMovimentoComissao();
        return mapa ? mapa->ExcluirMovComissaoParticipante(lngIdMovComPart) : nullptr;
    });
}

std::shared_ptr<cDPRetorno> cCtrlMovimentoComissao::ExcluirMovimentoComissaoPeloIdVenda(int32_t& lngIdVenda) {
    return ProtegeChamada(Origem("ExcluirMovimentoComissaoPeloIdVenda"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = cCrdMovimento().CrieMapMovimentoComissao();
        return mapa ? mapa->ExcluirMovimentoComissaoPeloIdVenda(lngIdVenda) : nullptr;
    });
}

// Returns the lookup's choice rather than a participant object; for 0 or less the choice starts
// without a key.
std::shared_ptr<cDPRetornoConsulta> cCtrlMovimentoComissao::ConstultarCadastroComissaoParticipante(int32_t& lngIdPart) {
    return ProtegeChamada(Origem("ConstultarCadastroComissaoParticipante"), std::shared_ptr<cDPRetornoConsulta>(),
                          [&] { return comissao_participantes::EscolhaParticipante(lngIdPart); });
}

std::shared_ptr<cDPRetornoConsulta> cCtrlMovimentoComissao::ConstultarCadastroComissaoGrupoParticipante(
    int32_t& lngIdGrupoPart) {
    return ProtegeChamada(Origem("ConstultarCadastroComissaoGrupoParticipante"),
                          std::shared_ptr<cDPRetornoConsulta>(),
                          [&] { return comissao_participantes::EscolhaGrupoParticipante(lngIdGrupoPart); });
}

// The report as a collection, empty when there is nothing. The three methods after it return
// LinhasRelatorio and can give null.
std::shared_ptr<rt::Collection> cCtrlMovimentoComissao::ObterColecaoRelatorioComissaoParticipante(
    std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
    return ProtegeChamada(Origem("ObterColecaoRelatorioComissaoParticipante"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = cCrdMovimento().CrieMapMovimentoComissao();
        return OuVazia(mapa ? mapa->ObterRelatorioComissao(dtoRelatorio) : nullptr);
    });
}

std::shared_ptr<LinhasRelatorio> cCtrlMovimentoComissao::ObterLinhasRelatorioComissaoParticipante(
    std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
    // The declared return type fixes the lambda's result as the pointer type that ProtegeChamada
    // was given as its second argument.
    return ProtegeChamada(Origem("ObterLinhasRelatorioComissaoParticipante"), std::shared_ptr<LinhasRelatorio>(),
                          [&]() -> std::shared_ptr<LinhasRelatorio> {
                              auto mapa = cCrdMovimento().CrieMapMovimentoComissao();
                              return mapa ? mapa->LinhasRelatorioComissao(dtoRelatorio) : nullptr;
                          });
}

// Takes the same filter object as the commission report but calls a separate mapper query, so both
// can be run from one set of filters.
std::shared_ptr<LinhasRelatorio> cCtrlMovimentoComissao::ObterLinhasVendasNaoComissionadas(
    std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
    return ProtegeChamada(Origem("ObterLinhasVendasNaoComissionadas"), std::shared_ptr<LinhasRelatorio>(),
                          [&]() -> std::shared_ptr<LinhasRelatorio> {
                              auto mapa = cCrdMovimento().CrieMapMovimentoComissao();
                              return mapa ? mapa->LinhasVendasNaoComissionadas(dtoRelatorio) : nullptr;
                          });
}

std::shared_ptr<LinhasRelatorio> cCtrlMovimentoComissao::ObterLinhasDadosVendasComissaoArquivo(
    std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {
    return ProtegeChamada(Origem("ObterLinhasDadosVendasComissaoArquivo"), std::shared_ptr<LinhasRelatorio>(),
                          [&]() -> std::shared_ptr<LinhasRelatorio> {
                              auto mapa = cCrdMovimento().CrieMapMovimentoComissao();
                              // A missing mapper gives null here, which the code writing the lines
                              // out has to tell from a result without lines.
                              return mapa ? mapa->LinhasDadosVendasComissaoParaArquivo(dtoRelatorio) : nullptr;
                          });
}
