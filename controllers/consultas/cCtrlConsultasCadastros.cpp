/*
 * Offers the search fields of many kinds of record and runs their searches through one mapper. The
 * kind selects a fixed field list for the combo, while the two searches pass the kind and the
 * caller's criteria to the mapper obtained in the constructor. The field lists need no mapper, so
 * they are available even when the searches are not.
 */
#include <controllers/consultas/cCtrlConsultasCadastros.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapConsultasCadastros.h>
#include <domain/resultados/cDPCampoConsultaCadastros.h>

#include <com/Registry.h>

#include <vector>
#include <utility>

COM_REGISTER_CLASS(cCtrlConsultasCadastros, "Mirtox.cCtrlConsultasCadastros");

namespace {

constexpr bool N = false;  // a number field
constexpr bool T = true;   // a text field

using Campos = std::vector<std::pair<const char*, bool>>;

// The field list of each kind, in the order the lookup shows it.
Campos CamposDe(eConsultaCadastro tipo) {
    using e = eConsultaCadastro;
    // There is no default case, which lets a compiler warn when a new enumerator has no list here.
    // Kinds with the same fields share a return.
    switch (tipo) {
    case e::ConsultaCliente:
        // The flag tells how a field is typed: for a client the CNPJ/CPF and telephone are text
        // although they consist largely of digits, while the two codes are numbers.
        return {{"Código", N}, {"Razão Social", T}, {"Nome Fantasia", T}, {"CNPJ/CPF", T}, {"Código Grupo", N},
                {"Nome Grupo", T}, {"Cidade", T},       {"Bairro", T},        {"Cid", T},          {"Telefone", T}};
    case e::ConsultaVendedor:
    case e::ConsultaFuncionario: return {{"Código", N}, {"Nome", T}};
    case e::ConsultaCidade: return {{"Código", N}, {"Cidade", T}, {"UF", T}};
    case e::ConsultaGrupoCliente:
    case e::ConsultaFormaPagamento:
    case e::ConsultaRegiao:
    case e::ConsultaRota:
    case e::ConsultaDocumento:
    case e::ConsultaCentroCusto:
    case e::ConsultaContaContabil:
    case e::ConsultaMarca:
    case e::ConsultaGrupoTributacao:
    case e::ConsultaEnderecoEstoque:
    case e::ConsultaFormaFaturamento: return {{"Código", N}, {"Descrição", T}};
    case e::ConsultaConveniado:
    case e::ConsultaPortador: return {{"Código", N}};
    case e::ConsultaObservacao: return {{"Descrição", T}};
    case e::ConsultaUsuario: return {{"Código", N}, {"nome", T}};
    // The same caption differs in type between kinds: "Número" is text for a note and a number for
    // a value.
    case e::ConsultaNota: return {{"Número", T}};
    case e::ConsultaValor: return {{"Número", N}};
    case e::ConsultaFornecedor:
    case e::ConsultaTransportadora: return {{"Código", N}, {"Razão Social", T}, {"Nome Fantasia", T}};
    // The code is text for products, fixed assets and product groups, whereas the other kinds with
    // a "Código" field have a numeric one.
    case e::ConsultaProduto:
    case e::ConsultaBemImobilizado: return {{"Código", T}, {"Descrição", T}};
    case e::ConsultaGrupoProduto: return {{"Código", T}, {"Nome", T}};
    case e::ConsultaUnidade: return {{"Código", N}, {"Unidade", T}};
    case e::ConsultaMetaVendas: return {{"Identificador", N}, {"Nome meta", T}};
    case e::ConsultaPais: return {{"Identificador", N}, {"Nome país", T}, {"Código Bacen", N}};
    case e::ConsultaGrupoPersonalizado:
    case e::ConsultaTipoGrupoPersonalizado:
    case e::ConsultaGrupoApresentacao: return {{"Identificador", N}, {"Descrição", T}};
    case e::ConsultaCadastroComissaoFuncao: return {{"Identificador", N}, {"Função", T}};
    case e::ConsultaCadastroComissaoParticipante: return {{"Identificador", N}, {"Participante", T}};
    case e::ConsultaCadastroComissaoGrupoParticipante: return {{"Identificador", N}, {"Grupo", T}};
    case e::ConsultaCadastroComissaoDefinicao:
        return {{"Id Participante", N}, {"Nome Participante", T}, {"Id Grupo", N}, {"Nome Grupo", T}};
    case e::ConsultaLayoutImportacaoRastreabilidade:
        return {{"Identificador", N}, {"Código Fornecedor", N}, {"Descrição", T}};
    // Named without a list, so it leaves the switch and ends in the empty result below.
    case e::ConsultaEstado: break;
    }
    // Reached by ConsultaEstado and by a value that matches no enumerator; PreencherComboCampos
    // turns the empty list into a null collection.
    return {};
}

} // namespace

// The mapper is fetched once and kept for both searches. mapa_ can stay null afterwards, which is
// why they test it.
cCtrlConsultasCadastros::cCtrlConsultasCadastros() {
    ProtegeChamada("cCtrlConsultasCadastros - Class_Initialize",
                   [&] { mapa_ = cCrdCadastros().CrieMapConsultasCadastros(); });
}

cCtrlConsultasCadastros::~cCtrlConsultasCadastros() = default;

// Builds one field object for each entry of the kind's list, in list order. ConsultaCidade, for
// example, gives three: "Código" with TipoString false, then "Cidade" and "UF" with it true.
std::shared_ptr<rt::Collection> cCtrlConsultasCadastros::PreencherComboCampos(eConsultaCadastro& eConsulta) {
    return ProtegeChamada("cCtrlConsultasCadastros - PreencherComboCampos", std::shared_ptr<rt::Collection>(),
                          [&]() -> std::shared_ptr<rt::Collection> {
                              Campos campos = CamposDe(eConsulta);
                              // A kind without fields yields null and not an empty collection, so
                              // callers must test the pointer before going through it.
                              if (campos.empty()) return nullptr;
                              auto colecao = std::make_shared<rt::Collection>();
                              for (auto [nome, texto] : campos) {
                                  auto campo = std::make_shared<cDPCampoConsultaCadastros>();
                                  campo->Campo = nome;
                                  campo->TipoString = texto;
                                  // Added without a key, so the fields are told apart by position
                                  // or by their Campo text.
                                  colecao->Add(rt::Variant(rt::ObjectPtr(campo)));
                              }
                              return colecao;
                          });
}

// Leaves the meaning of the kind and the criteria to the mapper and returns its collection as it
// comes; null when there is no mapper.
std::shared_ptr<rt::Collection> cCtrlConsultasCadastros::ObterCadastros(
    eConsultaCadastro& eConsulta, std::shared_ptr<cDPConsultasCadastros>& dpConsultasCadastros) {
    return ProtegeChamada("cCtrlConsultasCadastros - ObterCadastros", std::shared_ptr<rt::Collection>(),
                          [&]() -> std::shared_ptr<rt::Collection> {
                              if (!mapa_) return nullptr;
                              return mapa_->ObterCadastros(eConsulta, dpConsultasCadastros);
                          });
}

// Works like ObterCadastros but takes the financial criteria type, which has its own mapper call.
std::shared_ptr<rt::Collection> cCtrlConsultasCadastros::ObterCadastrosFinanceiro(
    eConsultaCadastro& eConsulta, std::shared_ptr<cDPConsultasFinanceiro>& dpConsultasCadastros) {
    return ProtegeChamada("cCtrlConsultasCadastros - ObterCadastrosFinanceiro", std::shared_ptr<rt::Collection>(),
                          [&]() -> std::shared_ptr<rt::Collection> {
                              if (!mapa_) return nullptr;
                              return mapa_->ObterCadastrosFinanceiro(eConsulta, dpConsultasCadastros);
                          });
}
