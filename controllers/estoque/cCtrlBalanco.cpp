/*
 * Searches the items of a stock count and inspects the collector's exported file before it is
 * imported. The search builds a condition from the user's choice and lets the mapper fill the
 * count. The file check runs in two steps that share the cDPBalanco: VerificaTamanhoArquivo stores
 * the line count and the separator, then VerificaSeparadorArquivo reads that separator and asks
 * for a field width only when it is empty. Calling the second step first would judge a separator
 * left from earlier.
 */
#include <controllers/estoque/cCtrlBalanco.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cErros.h>
#include <creators/cCrdMovimento.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/estoque/cDPBalanco.h>
#include <domain/interfaces/cIMapBalanco.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>

#include <filesystem>
#include <fstream>
#include <string_view>

COM_REGISTER_CLASS(cCtrlBalanco, "Mirtox.cCtrlBalanco");

namespace {

// Raised both when the file cannot be opened and when reading breaks off; the message texts tell
// the two apart.
constexpr int32_t kArquivoNaoEncontrado = 53;

// The separators in the order they are tested: a later one found in the
// same line replaces an earlier one.
constexpr std::string_view kSeparadores = ".,-:;|";

} // namespace

cCtrlBalanco::~cCtrlBalanco() = default;

cIMapBalanco* cCtrlBalanco::Mapa() {
    // A failed creation leaves mapa_ null, so the next call tries again. The raw pointer returned
    // is owned by mapa_ and must not outlive the controller.
    if (!mapa_) mapa_ = cCrdMovimento().CrieMapBalanco();
    return mapa_.get();
}

bool cCtrlBalanco::AtualizaGrid(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                std::vector<std::shared_ptr<cDPMetaDados>>&,
                                std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                std::shared_ptr<cDPBalanco>& DPBalanco, const std::string& strCondicao) {
    return ProtegeChamada(Origem("AtualizaGrid"), false, [&] {
        // Both objects are written to below, so a missing one is raised here and the call answers
        // false.
        if (!dtoTelaConsulta || !DPBalanco) rt::Raise(rt::errnum::ObjectNotSet);
        dtoTelaConsulta->Condicao = chamadas_controlador::CondicaoDaEscolha(
            colColecaoMetaDados, dtoTelaConsulta->IndexCampo, dtoTelaConsulta->Criterio, strCondicao);
        // The mapper receives only the count, so the condition has to be copied there; the request
        // keeps it as well.
        DPBalanco->Condicao = dtoTelaConsulta->Condicao;
        auto* mapa = Mapa();
        return mapa && mapa->ObtemDadosItemBalanco(DPBalanco);
    });
}

void cCtrlBalanco::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                         std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        // The new collection goes back to the caller through the reference, ready for a later
        // AtualizaGrid.
        if (!colColecaoMetaDados) colColecaoMetaDados = std::make_shared<cColecaoMetaDados>();
        if (auto* mapa = Mapa()) mapa->PreencheComboPesquisaBalanco(colColecaoMetaDados, cDPMetaDado);
    });
}

bool cCtrlBalanco::VerificaTamanhoArquivo(std::shared_ptr<cDPBalanco>& DPBalanco,
                                          const std::shared_ptr<cDPParametrosSistema>& DPParamSist) {
    return ProtegeChamada(Origem("VerificaTamanhoArquivo"), false, [&] {
        if (!DPBalanco || !DPParamSist) rt::Raise(rt::errnum::ObjectNotSet);
        auto& balanco = *DPBalanco;
        // Cleared before anything can fail, so that a file that cannot be read does not leave the
        // previous file's separator behind.
        balanco.SeparadorColetor.clear();
        const bool subCodigo = DPParamSist->TrabalhaComSubCodigo == 1 && DPParamSist->SeparadorCodigoProduto == 1;
        // Both parameters must be 1 to drop the point. The list is then ",-:;|", and every index
        // shifts down by one while the order of precedence stays the same.
        const std::string_view testados = subCodigo ? kSeparadores.substr(1) : kSeparadores;

        // The path comes from the screen's file box: only a regular file is
        // read (a folder, a device or a pipe would never end a line), as
        // bytes, never through a shell.
        const std::filesystem::path caminho(balanco.Diretorio);
        // With an error code is_regular_file answers false instead of throwing, so a path that
        // cannot be examined ends in the "não encontrado" message below.
        std::error_code erro;
        std::ifstream arquivo;
        if (!balanco.Diretorio.empty() && std::filesystem::is_regular_file(caminho, erro))
            arquivo.open(caminho, std::ios::binary);
        if (!arquivo.is_open())
            rt::Raise(kArquivoNaoEncontrado, "Arquivo não encontrado: " + balanco.Diretorio);

        int32_t linhas = 0;
        bool linhaAberta = false;      // bytes read since the last line end
        // Holds the highest index met so far in the current line. For "789;10,5" with the full
        // list, ";" sets 4 and "," (1) does not replace it, so the separator becomes ";".
        std::string::size_type melhor = std::string::npos;  // in `testados`, of the line being read
        std::string separador;
        char c = 0;
        while (arquivo.get(c)) {
            if (c == '\n') {
                ++linhas;
                linhaAberta = false;
                // Decided only at the line end, because a stronger separator may still follow in
                // the same line. A line without any leaves the choice to the next one.
                if (separador.empty() && melhor != std::string::npos) separador = testados[melhor];
                melhor = std::string::npos;
                continue;
            }
            // A carriage return also sets this, but the line feed after it clears it again, so CR
            // LF counts one line.
            linhaAberta = true;
            // Once the separator is fixed, the remaining bytes serve only to count lines.
            if (!separador.empty()) continue;
            const auto posicao = testados.find(c);
            if (posicao != std::string::npos && (melhor == std::string::npos || posicao > melhor)) melhor = posicao;
        }
        // The loop stops both at the end of the file and on a read error; only the latter sets
        // bad(). Raising here keeps a partial line count out of the count object.
        if (arquivo.bad()) rt::Raise(kArquivoNaoEncontrado, "Falha na leitura do arquivo: " + balanco.Diretorio);
        // Closes a last line without a line feed: "A\nB" gives 2, "A\n" gives 1 and an empty file
        // 0. Its separator is settled here too, since the loop does that only at a line feed.
        if (linhaAberta) {
            ++linhas;
            if (separador.empty() && melhor != std::string::npos) separador = testados[melhor];
        }
        balanco.TamanhoArquivo = linhas;
        balanco.SeparadorColetor = separador;
        return true;
    });
}

bool cCtrlBalanco::VerificaSeparadorArquivo(std::shared_ptr<cDPBalanco>& DPBalanco) {
    return ProtegeChamada(Origem("VerificaSeparadorArquivo"), false, [&] {
        if (!DPBalanco) rt::Raise(rt::errnum::ObjectNotSet);
        auto& balanco = *DPBalanco;
        // Reset first, so the width stays 0 both when a separator exists and when the answer is
        // refused.
        balanco.QuantidadeCaracter = 0;
        if (!balanco.SeparadorColetor.empty()) return true;
        const std::string resposta = rt::Trim(
            dlg::InputBox("Informe o número de caracter do campo quantidade, \r\nconfigurado no arquivo do coletor!",
                          "Configuração - Arquivo coletor estoque."));
        // A width of zero or less would read no quantity at all.
        if (resposta.empty() || rt::CInt(rt::Variant(resposta)) <= 0) {
            cErros().Alerta("Valor informado inválido para configuração do arquivo!", 0);
            return false;
        }
        balanco.QuantidadeCaracter = rt::CInt(rt::Variant(resposta));
        return true;
    });
}
