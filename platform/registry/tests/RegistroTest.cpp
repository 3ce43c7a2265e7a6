/*
 * Checks that values in a file survive a restart, that a failed write changes nothing in memory,
 * and that the process-wide store can be swapped. The file cases each work in a folder named by
 * process and test, cleared before and after, so runs do not disturb each other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "registry/Registro.h"

namespace {

class RegistroArquivoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("registro_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(RegistroArquivoTest, ValoresSobrevivemAoReinicio) {
    auto arquivo = dir_ / "sub" / "registro.txt";
    {
        registry::RegistroArquivo r(arquivo);
        // The tab, the line break and the closing backslash are characters the file format must
        // escape to keep one value on one line.
        r.Grava(-2147483647, "Software\\Loja\\Config", "Servidor", std::string("base\tcom\nquebra\\"));
        r.Grava(-2147483647, "Software\\Loja\\Config", "Porta", uint32_t{5432});
    }
    // The first object is gone by now, so what this one finds can only come from the file.
    registry::RegistroArquivo r(arquivo);
    auto texto = r.Le(-2147483647, "SOFTWARE\\loja\\config", "servidor");
    ASSERT_TRUE(texto.has_value());
    EXPECT_EQ(std::get<std::string>(*texto), "base\tcom\nquebra\\");
    auto numero = r.Le(-2147483647, "Software\\Loja\\Config", "Porta");
    ASSERT_TRUE(numero.has_value());
    EXPECT_EQ(std::get<uint32_t>(*numero), 5432u);
    EXPECT_FALSE(r.Le(-2147483646, "Software\\Loja\\Config", "Porta").has_value());  // other root
    EXPECT_FALSE(r.Le(-2147483647, "Software\\Loja\\Config", "Outro").has_value());
}

TEST_F(RegistroArquivoTest, GravacaoQueFalhaNaoMudaOQueSeLe) {
    std::filesystem::create_directories(dir_);
    auto arquivo = dir_ / "bloqueado" / "registro.txt";
    // The temporary file can still be written beside this folder; it is the rename onto the folder
    // that fails, after the value has entered the map.
    std::filesystem::create_directories(arquivo);  // a folder where the file should be
    registry::RegistroArquivo r(arquivo);
    EXPECT_ANY_THROW(r.Grava(1, "a", "b", std::string("c")));
    EXPECT_FALSE(r.Le(1, "a", "b").has_value());
}

TEST(RegistroServico, TrocaPelaMemoria) {
    auto memoria = std::make_shared<registry::RegistroMemoria>();
    registry::DefineServico(memoria);
    registry::Servico().Grava(1, "k", "v", std::string("x"));
    EXPECT_TRUE(memoria->Le(1, "K", "V").has_value());
    // Puts the default back for later tests. It is built only at the next Servico call, so no file
    // is touched here.
    registry::DefineServico(nullptr);
}

}  // namespace
