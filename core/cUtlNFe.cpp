#include <core/cUtlNFe.h>

#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>

#include <dlg/Dialogs.h>
#include <email/Remetente.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

// What each character becomes in an NF-e text; characters not listed pass.
const std::unordered_map<char32_t, std::string_view>& Trocas() {
    static const auto* trocas = [] {
        auto* m = new std::unordered_map<char32_t, std::string_view>;
        auto poe = [m](std::u32string_view de, std::string_view para) {
            for (char32_t c : de) (*m)[c] = para;
        };
        poe(U"ÁÀÃÂÄ", "A");
        poe(U"áàãâä", "a");
        poe(U"ÉÊËÈ", "E");
        poe(U"éêëè", "e");
        poe(U"ÍÏÌ", "I");
        poe(U"íïì", "i");
        poe(U"ÓÔÕÖÒ", "O");
        poe(U"óôõöò", "o");
        poe(U"ÚÙÜÛ", "U");
        poe(U"úùüû", "u");
        poe(U"Ç", "C");
        poe(U"ç", "c");
        poe(U"Ñ", "N");
        poe(U"ñ", "n");
        poe(U"\r", ";");
        poe(U"\n", "");
        poe(U"'", "&#39;");
        poe(U"<", "&lt;");
        poe(U">", "&gt;");
        poe(U"\"!@#$%*()-_=+§|,.;:?º]}[{¬¢£´`~^¨°®ª&", "");
        return m;
    }();
    return *trocas;
}

std::mutex& MutexPortal() {
    static std::mutex m;
    return m;
}

std::string& Portal() {
    static std::string p = [] {
        if (const char* s = std::getenv("RETAGUARDA_PORTAL_NFE"); s && *s) return std::string(s);
        return std::string("http://www.nfe.fazenda.gov.br");
    }();
    return p;
}

// The point-decimal text of a fixed number of decimals: the regional
// separator, whatever it is, is the character before the last `casas`.
std::string ComPonto(rt::Variant& valor_x, int casas) {
    if (!rt::IsNumeric(valor_x)) valor_x = int32_t{0};
    std::string s = rt::Format(valor_x, "#######0." + std::string(static_cast<size_t>(casas), '0'));
    int64_t n = rt::Len(s);
    return rt::Left(s, n - casas - 1) + "." + rt::Right(s, casas);
}

struct Envio {
    std::string origem;
    std::string pergunta;
    std::string sucesso;
};

void EnviaNFe(const Envio& envio, const std::vector<std::string>& destinatarios, std::string_view caminhoXML,
              std::string_view strNumNota, std::string_view strNumNFe, std::string_view strCaminhoPDF,
              std::string_view strEmail, std::string_view strSenhaEmail, std::string_view strServidorEmail,
              std::string_view strPortaEmail, uint8_t bytSSL, uint8_t bytPlataformaEmissao) {
    ProtegeChamada(envio.origem, [&] {
        try {
            auto remetente = email::CriaRemetente(bytPlataformaEmissao);
            email::Mensagem m;
            m.servidor = {std::string(strEmail), std::string(strSenhaEmail), std::string(strServidorEmail),
                          std::string(strPortaEmail), std::to_string(bytSSL)};
            m.anexos = {std::string(strCaminhoPDF), std::string(caminhoXML)};
            for (const auto& d : destinatarios) {
                std::string aparado = rt::Trim(d);
                if (!aparado.empty()) m.destinatarios.push_back(aparado);
            }
            // Nothing to send from, or nobody to send to: no question, no mail.
            if (rt::Trim(m.servidor.conta).empty() || m.destinatarios.empty()) return;

            cErros erros;
            if (erros.Confirma(envio.pergunta, 0, false) != dlg::vbYes) return;

            m.assunto = "Arquivo XML e PDF da NF-e " + std::string(strNumNota);
            m.corpo = "Segue em anexo o arquivo XML da NF-e " + std::string(strNumNota) + "\r\n" +
                      "Chave de Acesso: " + std::string(strNumNFe) + "\r\n\r\n" +
                      " Consulta de autencidade no portal nacional da NF-e" + "\r\n" +
                      cUtlNFe::EnderecoPortalNFe() + "/portal ou no site da Sefaz Autorizadora.";
            remetente->Envia(m);
            erros.Alerta(envio.sucesso, dlg::vbInformation);
        } catch (const email::ErroEnvio& e) {
            rt::Raise(rt::vbObjectError + 1, e.what(), "Remetente de e-mail");
        }
    });
}

}  // namespace

rt::Variant cUtlNFe::TiraAcentoCaracter(const rt::Variant& StrAcento) {
    if (StrAcento.IsEmpty() || StrAcento.IsNull()) return std::string();
    std::string texto = rt::CStr(StrAcento);
    const auto& trocas = Trocas();
    std::string r;
    r.reserve(texto.size());
    for (size_t i = 0; i < texto.size();) {
        size_t inicio = i;
        char32_t c = rt::utf8::Next(texto, i);
        auto it = trocas.find(c);
        if (it != trocas.end()) r += it->second;
        else r.append(texto, inicio, i - inicio);
    }
    return r;
}

rt::Variant cUtlNFe::TiraEspacoCodBarras(const rt::Variant& StrCodBarras) {
    if (StrCodBarras.IsEmpty()) return rt::Variant();
    std::string codigo = rt::Trim(rt::CStr(StrCodBarras));
    if (codigo.empty()) return std::string();
    size_t n = codigo.size();
    if ((n == 8 || n == 12 || n == 13 || n == 14) && validaCodigoBarrasGTIN(codigo)) return codigo;
    return std::string();
}

bool cUtlNFe::validaCodigoBarrasGTIN(std::string_view codigoGTIN) {
    return ProtegeChamada("Module1 - validaCodigoBarrasGTIN", false, [&] {
        if (codigoGTIN.empty()) return false;
        for (char c : codigoGTIN)
            if (c < '0' || c > '9') return false;
        const size_t corpo = codigoGTIN.size() - 1;
        const bool treze = codigoGTIN.size() == 13;
        int soma = 0;
        for (size_t i = 0; i < corpo; ++i) {
            int peso = (i % 2 == 0) == treze ? 1 : 3;
            soma += (codigoGTIN[i] - '0') * peso;
        }
        int digito = 10 - soma % 10;
        if (digito == 10) digito = 0;
        return digito == codigoGTIN.back() - '0';
    });
}

void cUtlNFe::EnviaXMLePDFporEmail(const std::vector<std::string>& arrayEmails, std::string_view strRetorno,
                                   std::string_view strNumNota, std::string_view strNumNFe,
                                   std::string_view strCaminhoPDF, std::string_view strEmail,
                                   std::string_view strSenhaEmail, std::string_view strServidorEmail,
                                   std::string_view strPortaEmail, uint8_t bytSSL, uint8_t bytPlataformaEmissao) {
    EnviaNFe({"mdl_NFe - EnviaXMLePDFporEmail", "Deseja enviar o XML e o PDF para o destinatário desta NF-e?",
              "Os e-mails foram enviados com sucesso!"},
             arrayEmails, strRetorno, strNumNota, strNumNFe, strCaminhoPDF, strEmail, strSenhaEmail, strServidorEmail,
             strPortaEmail, bytSSL, bytPlataformaEmissao);
}

void cUtlNFe::EnviaXMLParaTransportadoraPorEmail(std::string_view strEmailParaEnvio, std::string_view strCaminhoXML,
                                                 std::string_view strNumNota, std::string_view strNumNFe,
                                                 std::string_view strCaminhoPDF, std::string_view strEmail,
                                                 std::string_view strSenhaEmail, std::string_view strServidorEmail,
                                                 std::string_view strPortaEmail, uint8_t bytSSL,
                                                 uint8_t bytPlataformaEmissao) {
    EnviaNFe({"mdl_NFe - EnviaXMLParaTransportadoraPorEmail",
              "Deseja enviar o XML e o PDF para Transportadora desta NF-e?",
              "O e-mail foi enviado para a transportadora com sucesso!"},
             {std::string(strEmailParaEnvio)}, strCaminhoXML, strNumNota, strNumNFe, strCaminhoPDF, strEmail,
             strSenhaEmail, strServidorEmail, strPortaEmail, bytSSL, bytPlataformaEmissao);
}

rt::Variant cUtlNFe::TrocaVirgulaPorPonto(rt::Variant& valor_x, std::string& strCasasDescimais) {
    return cUtlGeral().TrocaVirgulaPorPonto(valor_x, strCasasDescimais);
}

rt::Variant cUtlNFe::TrocaVirgulaPorPonto4casas(rt::Variant& valor_x) { return ComPonto(valor_x, 4); }

rt::Variant cUtlNFe::TrocaVirgulaPorPonto10casas(rt::Variant& valor_x) { return ComPonto(valor_x, 10); }

std::string cUtlNFe::EnderecoPortalNFe() {
    std::lock_guard lock(MutexPortal());
    return Portal();
}

void cUtlNFe::DefineEnderecoPortalNFe(std::string endereco) {
    std::lock_guard lock(MutexPortal());
    Portal() = std::move(endereco);
}
